// Judgement grids of the classes for reel-1 stops 15 to 18.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid15({
    "01 .p.Rp.RR.p.R.p.R.p.RR |.",
    "02 ...p..p....p...p...p. |.",
    "03 ...h..ehe..h...h...nh |.",
    "04 .h...h.Rehe..h.X.h.nX |.",
    "05 .p.Xp.RB.p.X.p.R.p.XB |.",
    "06 ...p..p....p...p...p. |.",
    "07 ...h..ehe..h...h...nh |.",
    "08 .h.X.hXReheX.h.X.h.RX |.",
    "09 ...................nR |.",
    "10 .p..p..X.p...p.X.p.nG |.",
    "11 ...p..p....p...p...p. |.",
    "12 ...h..ihi..h...h...nh |.",
    "13 .h.X.hXRihiX.h.X.h.RX |.",
    "14 .p..p..X.p...p.R.p.nX |.",
    "15 ...p..p....p...p...p. |.",
    "16 ...h..ihi..h...h...nh |.",
    "17 .hX..h.Rihi..hRX.hXnX |.",
    "18 .p..p..X.p...p.R.p.nB |.",
    "19 ...p..p....p...p...p. |.",
    "20 ...h..ihi..h...h...nh |.",
    "21 .h...h.Xihi..h.X.h.nG |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid16({
    "01 GRRBXbBbXbRBBBRbBBRBb |b",
    "02 B.p.BpB.B.p.BBp.BBpB. |.",
    "03 .B.R..R....R.B...B.X. |.",
    "04 ..X.......B...X...XB. |.",
    "05 ...X..X.R..X.......B. |.",
    "06 B.p.BpB.B.p.BBp.BBpB. |.",
    "07 ..BR..R....R..B...BX. |.",
    "08 gR..........g...g..B. |.",
    "09 B.g.B...B...B.g...gd. |.",
    "10 X.X...X.B.BXR.X.X.XG. |.",
    "11 G.p.BpB.B.p.BBp.BBpB. |.",
    "12 ...R..R....R.......R. |.",
    "13 .RXR.B..R.X..RX..RXB. |.",
    "14 B...B.X.B..XB......B. |.",
    "15 B.p..pB.B.p...p.B.pB. |.",
    "16 g..R.B......g..Rg..X. |.",
    "17 ..g.....B.....g...gd. |.",
    "18 .RX...X.X..X..X...XB. |.",
    "19 B.p.BpB.B.p.BBp.BBpB. |.",
    "20 .B.R..R....R.B...B.X. |.",
    "21 ......t.l..........G. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid17({
    "01 .R...BB.X.X..B...B.B. |.",
    "02 .p..p....pB..pR..p.B. |.",
    "03 ...p..p...jp...p...p. |.",
    "04 XB.X.XX.X.XX.BRB.BXX. |.",
    "05 ...B..B.R.XB...B...B. |.",
    "06 .p..p....pB..pR..p.B. |.",
    "07 ...p..p...jp...p...p. |.",
    "08 .RRR..X.R.XR.BR..BRR. |.",
    "09 Xg.B..X.X.XX.g.BXg.X. |.",
    "10 BB.X..X.R.BX.B.B.B.X. |.",
    "11 .p..p....pX..pR..p.B. |.",
    "12 ...p..p...jp...p...p. |.",
    "13 ...B..B.X.XB..EB..XG. |.",
    "14 GBRXBqXqRqBXRBRBEBRXq |q",
    "15 .p..p....pR..p...p.n. |.",
    "16 ...p..p...jp...p...p. |.",
    "17 .g.R..X.X.BR.g...gBX. |.",
    "18 BR.XX.X.R.XX.B.BRB.X. |.",
    "19 .p..p....pR..pR..p.B. |.",
    "20 ...p..p.l.jp...p...p. |.",
    "21 X..X..X.R.XX..RB..RX. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid18({
    "01 .B.XB....X.....R.B.RB |.",
    "02 ...h..fhf..h...h....h |.",
    "03 .h...h..fhf..h...h... |.",
    "04 .RBX....RR...RBR.R.RB |.",
    "05 .B.XB....X.....R.B.XB |.",
    "06 ...h..fhf..h...h....h |.",
    "07 .h...h..fhf..h...h... |.",
    "08 ...R...........R...R. |.",
    "09 gB.XB...RX..gX.RgB.RB |.",
    "10 .RgX..RtRR..BRgR.RgXB |.",
    "11 ...h..fhf..h...h....h |.",
    "12 .h...h..fhf..h...h... |.",
    "13 ..................... |.",
    "14 .B.XB..XRX..BX.E.B.XG |.",
    "15 ...h..fhf..h...h....h |.",
    "16 .h...h..fhf..h...h... |.",
    "17 gB.BB....B..g...g...B |.",
    "18 .RgX..R.RR..BRgR.RgXB |.",
    "19 ...h..fhf..h...h....h |.",
    "20 .h...h..fhf..h...h... |.",
    "21 .RBX...BRR...RBR.RBXB |.",
});
// clang-format on

} // namespace

// The compiler checks the form and codes of a grid, not which class gets it: all are of type Grid,
// so passing kGrid16 here would build and misjudge. In kGrid15, reel-2 stop 1 with reel-3 stop 4
// is R, a win; with reel-3 stop 2 it is p, no win. The codes e (row 3) and i (row 12) differ in
// their texts by a single space, so they must stay apart.
void Class15::yaku15() { judge(kGrid15); }
// Row 1 of kGrid16 falls back to b and the other rows to a plain miss, so a reel-3 value of 0 or
// 22 is judged differently there. Case matters in the codes: in row 1, cell 6 is b, no win, and
// cell 7 is B, a win.
void Class16::yaku16() { judge(kGrid16); }
// Row 14 of kGrid17 has no '.' and falls back to q, so it never gives a plain miss. Rows 3, 7, 12
// and 16 are alike, but row 20 has an l in cell 9: copying one over the other would lose that
// verdict.
void Class17::yaku17() { judge(kGrid17); }
// Row 13 of kGrid18 is a miss in each cell and in its fallback, so reel-2 stop 13 cannot win here
// whatever reel 3 shows. The code f has the words of e and i with wider spacing and counts as its
// own text.
void Class18::yaku18() { judge(kGrid18); }

} // namespace judgement
