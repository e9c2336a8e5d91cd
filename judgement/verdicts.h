#pragma once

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

// All 34 verdicts, most frequent first.
std::span<const Verdict> verdicts();

// The verdict of a grid code, or nullptr for a character that is no code.
const Verdict *verdictByCode(char code);

} // namespace judgement
