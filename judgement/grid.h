#pragma once

#include <array>
#include <string_view>

#include "verdicts.h"

namespace judgement {

// One judgement class's table: a line per reel-2 stop 1 to 21, written
// "NN CCCCCCCCCCCCCCCCCCCCC |F": the reel-2 stop in two digits, the verdict
// codes of reel-3 stops 1 to 21, and behind the bar the row's fallback code.
using Grid = std::array<std::string_view, 21>;

inline constexpr std::size_t kFirstCellColumn = 3;
inline constexpr std::size_t kFallbackColumn = 26;
inline constexpr std::size_t kGridLineLength = 27;

namespace detail {
consteval bool isCode(char c) {
  constexpr std::string_view kCodes = ".cBXRhpaseg"
                                      "HbnGZdEfkimzWxjlqtuvwyo";
  return kCodes.find(c) != std::string_view::npos;
}
void malformedGridLine(); // never defined: reached only at compile time
} // namespace detail

// Checks every line's form at compile time, so a damaged line does not build.
consteval Grid checkedGrid(Grid grid) {
  for (std::size_t row = 0; row < grid.size(); ++row) {
    std::string_view line = grid[row];
    bool good = line.size() == kGridLineLength && line[0] == char('0' + (row + 1) / 10) &&
                line[1] == char('0' + (row + 1) % 10) && line[2] == ' ' && line[24] == ' ' &&
                line[25] == '|';
    for (std::size_t column = kFirstCellColumn; good && column < 24; ++column)
      good = detail::isCode(line[column]);
    if (!good || !detail::isCode(line[kFallbackColumn]))
      detail::malformedGridLine();
  }
  return grid;
}

} // namespace judgement
