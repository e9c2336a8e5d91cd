// Judgement grids of the classes for reel-1 stops 8 to 11.
// Each line: reel-2 stop, the verdict codes of reel-3 stops 1 to 21, and the
// fallback verdict of every other reel-3 value behind the bar.
#include "classes.h"
#include "grid.h"

namespace judgement {
namespace {

// clang-format off
constexpr Grid kGrid8({
    "01 R.....R.B.B.....R..B. |.",
    "02 B..h..ehe..hB..h...Bh |.",
    "03 .h...hX.ehe..h...h.B. |.",
    "04 B.....X.X.B...E.X..X. |.",
    "05 XBBRXBRRBbBRXBBBEBBBb |b",
    "06 B..h..ehe..hB..h...Bh |.",
    "07 .h...hX.ehe..h.B.h.B. |.",
    "08 .B....X..........B.X. |.",
    "09 Xg....R...B..gB.Rg.B. |.",
    "10 BB...BR.X.B...X.RB.X. |.",
    "11 B..h..ehe..hB..h...Bh |.",
    "12 .h...hX.ehe..h...h.B. |.",
    "13 .....BX...B...X....B. |.",
    "14 B.....R.X.B...X.R..X. |.",
    "15 B..h..ehe..hB..h...Bh |.",
    "16 Bh...hB.ehe..h..Bh.B. |.",
    "17 XgB.X.R...B.XgB.RgBB. |.",
    "18 .B....R.X.B...R..B.X. |.",
    "19 B..h..ehe..hB..h...Bh |.",
    "20 .h...hX.ehe..h...h.B. |.",
    "21 BB...BX.X.B...X.XB.X. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid9({
    "01 .p..p...ap...p...p.n. |.",
    "02 ..Xp..p.X.Rp..Xp..Xp. |.",
    "03 h...h.BWhW..h...h..B. |.",
    "04 X.X.X.X.X...X.X.X.XX. |.",
    "05 .p.Xp...Xp...p.X.p.XB |.",
    "06 ..Xp..p.X.Rp..Xp..Xp. |.",
    "07 h...h.BWhW..h...h..B. |.",
    "08 X.X.X.X.X...X.X.X.XX. |.",
    "09 g.......a...g...g..n. |.",
    "10 XpgXp.X.Xp..RpgX.pgXB |.",
    "11 ..Xp..p.X.Rp..Xp..Xp. |.",
    "12 h...h.BWhW..h...h..B. |.",
    "13 ....X.X.X..........X. |.",
    "14 .p.Bp..Bap...p..Bp.nB |.",
    "15 ..Xp..p.X.Rp..Xp..Xp. |.",
    "16 h...h.BWhW..h...h..B. |.",
    "17 g.......a...g...g..n. |.",
    "18 XpgXp.X.Xp..RpgX.pgXB |.",
    "19 ..Xp..p.X.Rp..Xp..Xp. |.",
    "20 h...h.BWhW..h...h..B. |.",
    "21 X.X.X.X.X...X.X.X.XX. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid10({
    "01 ......X..........R.X. |.",
    "02 ..p..pB...p...p...pB. |.",
    "03 R..hRXeheRXhR.Eh...Rh |.",
    "04 XhX..hX.ehe..hX.EhBB. |.",
    "05 ......B............B. |.",
    "06 ..p..pB...p...p...pB. |.",
    "07 R..h..ehe..h...h...Rh |.",
    "08 XhX..hX.ehe..hX.RhBB. |.",
    "09 RR...RR...R..RR.RR.R. |.",
    "10 X.XBR.X.B..X..X.X.BB. |.",
    "11 ..p..pB...p...p...pB. |.",
    "12 R..h..ehe..h...h...Rh |.",
    "13 XhB..hX.ehe..hX.RhBB. |.",
    "14 RRX..RX...R..RX.RRBR. |.",
    "15 ..p..pB...p...p...pB. |.",
    "16 R..h..ehe..h...h...Rh |.",
    "17 RhR..hR.ehe..hR.RhRv. |.",
    "18 ......B..........R.X. |.",
    "19 ..p..pB...p...p...pB. |.",
    "20 R..h..ehe..h...h...Rh |.",
    "21 RhB..hX.ehe..hX.RhBv. |.",
});
// clang-format on

// clang-format off
constexpr Grid kGrid11({
    "01 cccxacRxcacxcccxccccR |c",
    "02 csccsccacscccscacscca |c",
    "03 cccsacsacacscccscccsa |c",
    "04 ccRcBRcxcRccBRcEcBRcx |c",
    "05 cccBaccBcacBcccBBccBB |c",
    "06 csccsccacscccscacscca |c",
    "07 cccsacsacacscccscccsa |c",
    "08 cRRcjRcXcRcccRcXcRRcX |c",
    "09 kBkRBkRBkakRBBBRkBkRB |k",
    "10 ccccBccBcRcXcRcRcBcBX |c",
    "11 csccsccacscccscacscca |c",
    "12 cccsacsacacscccscccsa |c",
    "13 ccRcacRXcacccccXccRcX |c",
    "14 ccccBccXcRcXcRcRcBcXX |c",
    "15 csccsccacscccscacscca |c",
    "16 cccsacsacacscccscccsa |c",
    "17 kkRRakRRkakRkkkRkkRRR |k",
    "18 ccccBccBcRcccRcXcBccX |c",
    "19 csccsccacscccscacscca |c",
    "20 cccsacsacacscccscccsa |c",
    "21 ccRcBRcBcRccBRcRcBRcX |c",
});
// clang-format on

} // namespace

// Row 05 falls back to b where the other rows fall back to a dot, and it mixes B and b, so the
// case of a letter has to be kept. With r2jyoudan 5, r3jyoudan 10 gives b, 11 gives B, 17 gives E
// and 22 the fallback b.
void Class8::yaku8() { judge(kGrid8); }
// The 21 rows hold nine different patterns. Five rows equal 02, five equal 03, and 04, 08 and 21
// are alike, as are 09 with 17 and 10 with 18; rows 01, 05, 13 and 14 stand alone. So r2jyoudan 4,
// 8 or 21 gives the same code for the same r3jyoudan.
void Class9::yaku9() { judge(kGrid9); }
// The code v appears in two rows, 17 and 21, both times at reel-3 stop 20. Row 03 looks like 07,
// 12, 16 and 20 but has six codes where those have dots: r3jyoudan 15 gives E with r2jyoudan 3 and
// a dot with 7.
void Class10::yaku10() { judge(kGrid10); }
// Rows 09 and 17 fall back to k and contain no c; the other rows fall back to c. An r3jyoudan
// without a whole number thus gives k when r2jyoudan is 9 and c when it is 10. When editing either
// row, keep its bar code in step with that.
void Class11::yaku11() { judge(kGrid11); }

} // namespace judgement
