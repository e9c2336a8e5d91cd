// Judgement grids of the classes for reel-1 stops 12 to 14.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid12({
    "01 XcBBXcXcBcBcXcBcXcBBc |c",
    "02 BcccccBcBcacccacBccBc |c",
    "03 RcccRcRcacacRcacRccac |c",
    "04 acRcccXcacRcccEcacRBc |c",
    "05 RBBRXBRbBbBRXBBbEBBbb |b",
    "06 BcccccBcBcacccacBccBc |c",
    "07 RccRRcRcacaRRcacRccac |c",
    "08 sBRcBRRcBcXRscXcscXcc |c",
    "09 RcscRcRcacacRcscacsac |c",
    "10 BcXccBXcBcBXBcXcBcXBc |c",
    "11 BcRccRBcBcRcccRcBcRBc |c",
    "12 RccRRcRcacaRRcacRccac |c",
    "13 RBRRXcRcBcBRRBXcRBXac |c",
    "14 acXcccRcacBcBcXcacXac |c",
    "15 BcccccBcBcacccacBccBc |c",
    "16 scRcccacacRcscRcscRac |c",
    "17 RcscRcRcacacRcscRcsac |c",
    "18 BBXcBBXcBcBXBcXcBcXBc |c",
    "19 BcccccBcBcacccacBccBc |c",
    "20 RccRRcRcacaRRcacRccac |c",
    "21 acRccRRcacaRccRcacRac |c",
});
// clang-format on

// clang-format off
constexpr Grid kGrid13({
    "01 cXccXccccXcccXcccXccc |c",
    "02 cacsacsssacscacscaccs |c",
    "03 csccasccsssccscccsccc |c",
    "04 cXccaXcccXcccXcXcXccX |c",
    "05 cXccXccccXcccXcccXcXc |c",
    "06 cacsacsssacscacscaccs |c",
    "07 csccasccsssccscccsccc |c",
    "08 cXccaXcccXcccXcccXccc |c",
    "09 csccaccccacccscccsccc |c",
    "10 cXccXXcXcXcccXcXcXccX |c",
    "11 cacsacsssacscacscaccs |c",
    "12 csccasccsssccscccsccc |c",
    "13 caccaccccacccacccaccc |c",
    "14 cXccXXcXcXccXXcXcXccX |c",
    "15 cacsacsssacscacscaccs |c",
    "16 csccasccsssccscccsccc |c",
    "17 csccaccccacccscccsccc |c",
    "18 cXccXXcccXcccXcccXccc |c",
    "19 cacsacsssacscacscaccs |c",
    "20 csccasccsssccscccsccc |c",
    "21 cXccaXcXcXcccXcXcXccX |c",
});
// clang-format on

// clang-format off
constexpr Grid kGrid14({
    "01 ........R.X..R...R.XX |.",
    "02 R.R..RR.R.B.RBB.RBRB. |.",
    "03 h...h..ZhZ..h...h..B. |.",
    "04 BRX...B.X.X.BXX.BXXX. |.",
    "05 B....R..X.X..R...R.X. |.",
    "06 ..RBXRX.X.BB.BB.XBRBB |.",
    "07 h...h..ZhZ..h...h..d. |.",
    "08 B.X.....X.X..RX..RXX. |.",
    "09 g.....B.w...g...g..G. |.",
    "10 GRg...B.X.X.BXg..XgX. |.",
    "11 X.R..R..X.R..BR..BRd. |.",
    "12 h...h..ZhZ..h...h..d. |.",
    "13 ....B.B.BR.........B. |.",
    "14 BRB...B.X.X.BXB.BXBX. |.",
    "15 X.X..R..X.B...B...XB. |.",
    "16 h.X.hRBZhZX.h.X.h.XB. |.",
    "17 g.......wR..g...g..B. |.",
    "18 B.g.....X.X..Xg..XgX. |.",
    "19 X.R..R..X.B..BB..BRB. |.",
    "20 h...h.BZhZ..h...h..G. |.",
    "21 GRR.XRB.XRX.BXRRBXRXB |.",
});
// clang-format on

} // namespace

// Row 05 falls back to b, the other rows to c. Row 03 differs from the equal rows 07, 12 and 20 at
// reel-3 stops 4 and 12, where it has c and they have R: r3jyoudan 4 gives c with r2jyoudan 3 but
// R with 7.
void Class12::yaku12() { judge(kGrid12); }
// This grid uses four codes: c, a, s and X. Every row starts with c and falls back to c, so
// r3jyoudan 1 gives the same code as 0 or 22 whichever valid reel-2 stop is set. With r2jyoudan
// 14, r3jyoudan 2 gives X and 3 gives c again.
void Class13::yaku13() { judge(kGrid13); }
// Rows 03, 07, 12 and 20 are close but not all equal. At r3jyoudan 20 row 03 gives B, rows 07 and
// 12 give d and row 20 gives G, and row 20 also has B at stop 7. The code w stands at stop 9 of
// rows 09 and 17 only.
void Class14::yaku14() { judge(kGrid14); }

} // namespace judgement
