// Judgement grids of the classes for reel-1 stops 1 to 4.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid1({
    "01 GcRRBRXcXcXRBcRRRcRRR |c",
    "02 BcBcBBBcBcBcBByccBBBc |c",
    "03 BBacBaacBcacBBacaBaac |c",
    "04 BcXcBBXcXcXRBcRcXBXBc |c",
    "05 BcRXcRXcRcXBacRXacRXc |c",
    "06 BcBcBBBcBcBcBBacBBBBc |c",
    "07 acaccaacacacacacacaac |c",
    "08 BRRcXRXcRcXRjcRcRBRRc |c",
    "09 BcXcBXXcBcXcBcacBBXXc |c",
    "10 BcRXcaaXRcXXacRXRcRGR |c",
    "11 GcBcBBBcBcBcBBacBBBBc |c",
    "12 acaccaacacacacacacaac |c",
    "13 BRXcXBXcXcXRBcEcXBXGc |c",
    "14 GcRXcRXcXcXXBcRXEcRXR |c",
    "15 acaccaacacacacacacaac |c",
    "16 acaccaacacacacacacaac |c",
    "17 BcXcBXXcBcXcBcacBBXXc |c",
    "18 BcRXcaXcRcXXacRXRcRBR |c",
    "19 BcBcBBBcBcBcBBacBBBBc |c",
    "20 BBRcBRRcBcRcBBacaBRRc |c",
    "21 BcRcBjXcRcXXjcRcRBRGc |c",
});
// clang-format on

// clang-format off
constexpr Grid kGrid2({
    "01 cccXccBXcXcXcccRcBcRB |c",
    "02 cccsccsssacscccsccccs |c",
    "03 cscccscasssccscacscca |c",
    "04 ccBccccRcRcccccRccBcB |c",
    "05 cccXcccXcXcXcccRBBcXB |c",
    "06 cccsccsssacscccsccccs |c",
    "07 cscccscasssccscacscca |c",
    "08 cccccccRcRcccccRcccca |c",
    "09 ccBXBcBXRXcXccBRccBRB |c",
    "10 cRcccccXcRcccRuRcRccB |c",
    "11 cccsccsssacscccsccccs |c",
    "12 cscccscasssccscacscca |c",
    "13 cccccccacacccccacccca |c",
    "14 cBccBccXcXcccRcEccBcG |c",
    "15 cccsccsssacscccsccccs |c",
    "16 cscccscasssccscacscca |c",
    "17 ccBBBcBBcBcBccBaccBcB |c",
    "18 cccccccXcRcccRcRccccB |c",
    "19 cccsccsssacscccsccccs |c",
    "20 cscccscasssccscacscca |c",
    "21 ccBccccXcRccBcuRccBcB |c",
});
// clang-format on

// clang-format off
constexpr Grid kGrid3({
    "01 tp.Bp.X.lpBB.p.B.p.B. |.",
    "02 .R.p..p....pRR.pRR.pR |.",
    "03 H...H.nZHZ..H...H..n. |.",
    "04 ..B...X.....X...X..B. |.",
    "05 .p.Bp.X..pBB.p.B.p.B. |.",
    "06 BR.pX.p.X.Xp.R.pRR.p. |.",
    "07 H...H.nZHZ..H...H..n. |.",
    "08 X...X.X.X.......R..B. |.",
    "09 ......X............B. |.",
    "10 Rp.Rp.X.XpR..p...p.B. |.",
    "11 BR.pX.p.X.Xp.R.pRR.p. |.",
    "12 H...H.nZHZ..H...H..n. |.",
    "13 ......n............n. |.",
    "14 RpmmpBXmXpXXBpEBXpXGm |m",
    "15 GR.pX.p.X.Xp.R.pER.p. |.",
    "16 H...H.nZHZ..H...H..n. |.",
    "17 ..X...X............B. |.",
    "18 Rp.Rp.R.RpR..p...p.n. |.",
    "19 .R.p..p....p.R.pRR.p. |.",
    "20 H.B.H.BZHZ..H...H.BB. |.",
    "21 X.B.X.X.X...X.X.X.BB. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid4({
    "01 ...X....R......X...XX |.",
    "02 .Bp..pX.X.p..Bp..Bpd. |.",
    "03 ...h..ehe..h...h...dh |.",
    "04 .hXX.hXXeheX.hX..hXX. |.",
    "05 ...R....R..........d. |.",
    "06 .Bp..pX.X.p..Bp..Bpd. |.",
    "07 ...h..ehe..h...h...dh |.",
    "08 ghXX.hX.eheXghX.ghXX. |.",
    "09 R.gR....R...R.g.R.gd. |.",
    "10 ..BR..R....R..BR..BR. |.",
    "11 .Bp..pX.X.p..Bp..Bpd. |.",
    "12 ...h..ehe..h...h...dh |.",
    "13 .hXX.hX.eheX.hX..hXX. |.",
    "14 ...X...XR......X...XX |.",
    "15 .Bp..pB.B.p..Bp..Bpd. |.",
    "16 g..h..ehe..hg..hg..dh |.",
    "17 .hgX.h..ehe..hg..hgX. |.",
    "18 ..XR..X....X..XR..XX. |.",
    "19 .Bp..pX.X.p..Bp..Bpd. |.",
    "20 ...h..ehe..h...h...dh |.",
    "21 .hXR.hX.eheX.hX..hXX. |.",
});
// clang-format on

} // namespace

// With r2jyoudan 11 and r3jyoudan 1 the G that opens row 11 is picked; row 06, alike in its other
// 20 codes, gives B there. Rows 07, 12, 15 and 16 are equal, so these reel-2 stops share one code
// for any given reel-3 value.
void Class1::yaku1() { judge(kGrid1); }
// The reel-3 stop is the column in the row. Row 14 holds E at 16 and G at 21, so r2jyoudan 14 with
// r3jyoudan 21 takes G, and with 22 the c behind the bar. Rows 02, 06, 11, 15 and 19 are equal, as
// are 03, 07, 12, 16 and 20.
void Class2::yaku2() { judge(kGrid2); }
// The fallback belongs to the row, not to the grid: row 14 has m behind its bar, the other rows a
// dot. A reel-3 value of 0 therefore takes m when r2jyoudan is 14, but the dot when it is 13.
void Class3::yaku3() { judge(kGrid3); }
// Some rows here are nearly twins, so check the row number before editing. Row 15 repeats 02, 06,
// 11 and 19 except for B instead of X at reel-3 stops 7 and 9. Row 16 repeats 03, 07, 12 and 20
// except for g instead of a dot at 1, 13 and 17.
void Class4::yaku4() { judge(kGrid4); }

} // namespace judgement
