#pragma once

#include <array>
#include <span>
#include <string_view>

namespace judgement {

// One verdict of the judgement table: its one-character code as the grids
// write it, its text (lines joined by "\r\n") and whether it wins.
struct Verdict {
  char code;
  std::string_view text;
  bool win;
};

inline constexpr std::string_view kWin = "WIN";

namespace detail {

// The one list of verdicts: the grids are resolved against it while compiling.
// Every character stands as the machine's verdict texts write it: full-width
// and half-width forms, the ideographic and full-width commas and every ASCII
// space are all significant.
// clang-format off
inline constexpr std::array<Verdict, 34> kVerdicts = {{
    {'.', "はずれ", false},  // 3524 cells
    {'c', "チェリー", false},  // 1381 cells
    {'B', "リーチ目\r\nＢＩＧです。", true},  // 863 cells
    {'X', "リーチ目\r\nＢ＆Ｒ共通です。", true},  // 849 cells
    {'R', "リーチ目\r\nＲＥＧです。", true},  // 655 cells
    {'h', "はね  １０枚", false},  // 475 cells
    {'p', "リプレイ", false},  // 400 cells
    {'a', "リーチ目だけど，\r\n止まらない？？\r\n左、右の２確目", false},  // 263 cells
    {'s', "止まりません", false},  // 257 cells
    {'e', "羽羽ゾルカ  １枚", false},  // 128 cells
    {'g', "ぶどう  １４枚", false},  // 105 cells
    {'H', "羽 １０枚", false},  // 50 cells
    {'b', "リーチ目だけど，\r\n止まらない？？\r\n左、中の２確目", false},  // 44 cells
    {'n', "リーチ目だけど，\r\n止まらない？？\r\n中のﾘﾌﾟﾚｲはずれ", false},  // 41 cells
    {'G', "ＢＩＧ！捕獲成功", true},  // 30 cells
    {'Z', "リーチ目\r\n中段羽羽ゾルカ", true},  // 30 cells
    {'d', "リーチ目だけど，\r\n止まらない？？\r\n右リール下段７", false},  // 27 cells
    {'E', "ＲＥＧ", true},  // 20 cells
    {'f', "羽羽ゾルカ      １枚", false},  // 20 cells
    {'k', "リーチ目だけど，\r\n止まらない？？\r\n左、中の２確", false},  // 17 cells
    {'i', "羽羽ゾルカ １枚", false},  // 12 cells
    {'m', "リーチ目だけど，\r\n止まらない？？\r\n右のﾘﾌﾟﾚｲはずれ", false},  // 11 cells
    {'z', "リーチ目\r\n中段羽羽ゾルカ", false},  // 10 cells
    {'W', "リーチ目\r\n中段羽羽ゾルカ ", true},  // 10 cells
    {'x', "リーチ目\r\nＢ＆Ｒ共通です。", false},  // 10 cells
    {'j', "リーチ目だけど，\r\n止まらない？？\r\n左、右の２確", false},  // 9 cells
    {'l', "リーチ目だけど，\r\n止まらない？？\r\n ７,ゾルカの一直線", false},  // 5 cells
    {'q', "リーチ目\r\nだけど、止まらない？\r\n左、右の２確目", false},  // 4 cells
    {'t', "子役の取りこぼし\r\nまたは、ボーナス", false},  // 3 cells
    {'u', "チェリー\r\n７７７のカラ回し\r\nセット目です。", false},  // 2 cells
    {'v', "リーチ目だけど、\r\n止まらない？？\r\n右リール下段７", false},  // 2 cells
    {'w', "リーチ目だけど \r\n止まらない？？\r\n中の子役はずれ", false},  // 2 cells
    {'y', "リーチ目だけど\r\n止まらない？？\r\n左、右の２確目", false},  // 1 cells
    {'o', "止まりません\r\nゾルゾル７のカラ回し\r\nセット目です。", false},  // 1 cells
}};
// clang-format on

} // namespace detail

// All 34 verdicts, most frequent first.
constexpr std::span<const Verdict> verdicts() { return detail::kVerdicts; }

} // namespace judgement
