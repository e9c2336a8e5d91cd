// Judgement grids of the classes for reel-1 stops 5 to 7.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid5({
    "01 .X.XX.RBXX.B.X.XRX.BR |.",
    "02 .p.hp.ehep.h.p.h.p.nh |.",
    "03 .h.p.hp.ehep.h.p.h.pB |.",
    "04 ...R..X.X.XB...X...BX |.",
    "05 .X.XX..XBX.X.X.BRX.BR |.",
    "06 .p.hp.ehep.h.p.h.p.nh |.",
    "07 .h.p.hp.ehep.h.p.h.pB |.",
    "08 .B.R..R....R.B.XRB.BR |.",
    "09 .g.B..B.B..B.g.B.g.B. |.",
    "10 .X.RX.XXXR.X.X.XXX.BX |.",
    "11 .p.hp.ehep.h.p.h.p.nh |.",
    "12 .h.p.hp.ehep.h.p.h.pB |.",
    "13 ...R..R.R.RR...R...nX |.",
    "14 ...XX.X.X..X...XX..BR |.",
    "15 .p.hp.ehep.h.p.h.p.nh |.",
    "16 .h.p.hp.ehep.h.p.h.pB |.",
    "17 .gBBB.B.B..BBg..BgBBB |.",
    "18 .X.XX.RXXX.X.X.XRX.BR |.",
    "19 .p.hp.ehep.h.p.h.p.nh |.",
    "20 .h.p.hp.ehep.h.p.h.pB |.",
    "21 ..BRB.X.X.XXB..XX.BBX |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid6({
    "01 ...X.........B.R...B. |.",
    "02 XRRRRBX.X.XRXRR.XRRB. |.",
    "03 hX..h.Xzhz..hXE.hX.R. |.",
    "04 X.B.R.X.X.X.R.B.E.BB. |.",
    "05 ...................B. |.",
    "06 XR....R......RR..R.R. |.",
    "07 hB..h.Bzhz..hB..hB.d. |.",
    "08 X.B.......X...B.X.BB. |.",
    "09 gB.B..B....RgX..gX.R. |.",
    "10 B.g...X.X.X.B.g...gB. |.",
    "11 X.BR.B....XR..X.R.XB. |.",
    "12 hB..h.Bzhz..hB..hB.d. |.",
    "13 .B.X..X.X.X..X.R.X.XR |.",
    "14 B.....X.X...B...X..B. |.",
    "15 X.RX.B....XX.BR.X.RB. |.",
    "16 h.B.hB.zhzB.h.B.h.Bd. |.",
    "17 gB....B.....gX..gX.R. |.",
    "18 B.g...X.X.X.B.g...gB. |.",
    "19 X.............X.R..B. |.",
    "20 hBRBhRBzhzXRhXR.hXRR. |.",
    "21 B.....X.X...B.B.X..B. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid7({
    "01 ...X...........X....X |.",
    "02 .B....B.B....B...B... |.",
    "03 ...h..ehe..h...h....h |.",
    "04 Bh.X.hXReheXBh.EBh.XR |.",
    "05 ...B...........B....B |.",
    "06 .B....B.B....B...B... |.",
    "07 ...h..ehe..h...h....h |.",
    "08 gh.X.hX.eheXgh.Xgh.XX |.",
    "09 B.gX........B.gRB.gX. |.",
    "10 B..X..BR...X...RB..X. |.",
    "11 .B....B.B....B...B... |.",
    "12 ...h..ehe..h...h....h |.",
    "13 .h.X.hX.eheX.h.X.h.XX |.",
    "14 B..X...R.......RB..XR |.",
    "15 .B....B.B....B...B... |.",
    "16 g..h..ehe..hg..hg...h |.",
    "17 .hgX.h..ehe..hgR.hgXR |.",
    "18 B.gXB.XX...X..gXB.gXB |.",
    "19 .B....B.B....B...B... |.",
    "20 ...h..ehe..h...h....h |.",
    "21 Bh.X.hXReheXBh.RBh.X. |.",
});
// clang-format on

} // namespace

// Ten rows hold just two patterns: 02, 06, 11, 15 and 19 share one, 03, 07, 12, 16 and 20 the
// other. For r3jyoudan 20 the first gives n and the second p; for 21 they give h and B. Each row
// is written out, so a change to a pattern has to be made five times.
void Class5::yaku5() { judge(kGrid5); }
// The rows that repeat in yaku5's grid differ from one another here; only 07 with 12 and 10 with
// 18 are equal. Row 05 has a single code besides the dot: r3jyoudan 20 gives B, while 19, 21 and a
// value off the reel all give the dot.
void Class6::yaku6() { judge(kGrid6); }
// Rows 04 and 21 differ in two places: r3jyoudan 16 gives E in the first and R in the second, and
// 21 gives R and a dot. An r2jyoudan of 0 reaches no row: tamaya ends up empty and yakumei still
// holds the text of the judgement before.
void Class7::yaku7() { judge(kGrid7); }

} // namespace judgement
