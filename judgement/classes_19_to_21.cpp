// Judgement grids of the classes for reel-1 stops 19 to 21.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid19({
    "01 lp.Bp.B.lpXB.p.B.p.B. |.",
    "02 B..pB.p.B.Bp..Bp..Bp. |.",
    "03 H...H..ZHZb.H...H..n. |.",
    "04 B...X...X.X...X....B. |.",
    "05 .p.Bp.B..pXB.p.B.p.B. |.",
    "06 B..pB.p.B.Bp..Bp..Bp. |.",
    "07 H...H..ZHZb.H...H..n. |.",
    "08 B..BX.X.X.XR...BR..n. |.",
    "09 B...X...X.X.....X..B. |.",
    "10 .p.Xp.X.BpRX.p...p.B. |.",
    "11 B..pB.p.B.Bp...p...p. |.",
    "12 H...H..ZHZb.H...H..n. |.",
    "13 B...X...X.X...X....n. |.",
    "14 mpmBpmXmBpXXmpEBmpXGm |m",
    "15 GR.pX.p.X.Xp.R.pER.p. |.",
    "16 H...H..ZHZb.H...H..n. |.",
    "17 bRBBRBBbXbXBXRbBXRBBR |b",
    "18 .p.RpRR..pRR.p...p.n. |.",
    "19 B..pB.p.B.Bp..Bp..Bp. |.",
    "20 H.B.H..ZHZB.H...H..B. |.",
    "21 BRXXXbXbXbXXXRXbXRXBX |b",
});
// clang-format on

// clang-format off
constexpr Grid kGrid20({
    "01 .BR..BR.R.B..BX..BRX. |.",
    "02 .BpR.pX.X.pR.BpB.BpdB |.",
    "03 ..Rh.Xehe.XhX..hR.RBh |.",
    "04 XhRX.hX.eheXBhX.BhRX. |.",
    "05 .B....X.X....BR..B.R. |.",
    "06 .BpR.pX.X.pR.BpB.BpdB |.",
    "07 ..Rh.Xehe.XhX..hR.RBh |.",
    "08 .hR..hX.ehe..hX..hRR. |.",
    "09 XR...XX.R.X..BX.XB.G. |.",
    "10 GR...RB.B.R..BR.X..d. |.",
    "11 ..pR.pR.R.pR..p...pd. |.",
    "12 ...h.Behe.BhB..h...Bh |.",
    "13 .h...hX.ehe..hX..h.X. |.",
    "14 XRRRXXXbXbXRXBXBXBRBB |b",
    "15 ..p..p....p...p...pd. |.",
    "16 ..Rh.Xehe.XhX..hR.RBh |.",
    "17 .h...hB.ehe..hB..h.d. |.",
    "18 XRR.XXX.B.X.XBX.XBRX. |.",
    "19 .BpR.pX.X.pR.BpB.BpdB |.",
    "20 ..Rh.Xehe.XhX..hR.RGh |.",
    "21 Gh...hX.ehe..hX.Bh.X. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid21({
    "01 cccccccRcacccccRccccR |c",
    "02 csccsccacscccscacscca |c",
    "03 cccsccsacacscccocccsa |c",
    "04 cRcccRcxcxcccRcxcRccx |c",
    "05 cccXcccXcacXBccRBccBX |c",
    "06 csccsccacscccscacscca |c",
    "07 cccsccsacacscccscccsa |c",
    "08 cccccccXcBcccccXccccX |c",
    "09 bRbRbRbRRRbRbRbRbRbRa |b",
    "10 cRcccccBcXccBRcXcRccG |c",
    "11 csccsccacscccscacscca |c",
    "12 cccsccsacacscccscccsa |c",
    "13 cccRcccRcacccccRcccRR |c",
    "14 cRcccRcXcXccBRcXcRccX |c",
    "15 csccsccacscccscacscca |c",
    "16 cccsccsacacscccscccsa |c",
    "17 bRbRbRRRbRbRbRbRbRbRR |b",
    "18 cRcccccXcXccBRcXcRccX |c",
    "19 csccsccacscccscacscca |c",
    "20 cccsccsacacscccscccsa |c",
    "21 cRcccRcXcXccBRcXcRccG |c",
});
// clang-format on

} // namespace

// Three rows of kGrid19 have a fallback other than a miss: m in row 14, b in rows 17 and 21. Z in
// cells 8 and 10 of row 3 wins, while the code z has the same text and does not. Row 20 resembles
// rows 3, 7, 12 and 16, but its cell 11 is B, a win, where theirs is b, no win.
void Class19::yaku19() { judge(kGrid19); }
// Row 20 of kGrid20 equals rows 3, 7 and 16 except in cell 20, which is G instead of B. Both win
// but show different texts, so rows that look repeated have to be edited one by one. Row 14 alone
// falls back to b.
void Class20::yaku20() { judge(kGrid20); }
// No cell or fallback of kGrid21 is '.', so a reel-3 value outside 1 to 21 gives c, or b in rows 9
// and 17. Row 4 uses x, which has the text of X but does not win: reel-2 stop 4 with reel-3 stop 8
// is such a cell.
void Class21::yaku21() { judge(kGrid21); }

} // namespace judgement
