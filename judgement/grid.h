#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "verdicts.h"

namespace judgement {

namespace detail {
// Never defined: reached only while compiling a grid, so their names are the
// build's error message.
void malformedGridLine();
void codeNotInTheVerdictTable();

consteval std::uint8_t verdictIndex(char code) {
  for (std::size_t index = 0; index < kVerdicts.size(); ++index)
    if (kVerdicts[index].code == code)
      return std::uint8_t(index);
  codeNotInTheVerdictTable();
  return 0;
}
} // namespace detail

// One judgement class's table, written a line per reel-2 stop 1 to 21 as
// "NN CCCCCCCCCCCCCCCCCCCCC |F": the reel-2 stop in two digits, the verdict
// codes of reel-3 stops 1 to 21, and behind the bar the row's fallback code.
// The lines are checked and resolved against the verdict table while
// compiling, so a damaged line or an unknown code does not build.
class Grid {
public:
  consteval Grid(const std::array<std::string_view, 21> &lines) {
    for (std::size_t row = 0; row < lines.size(); ++row) {
      const std::string_view line = lines[row];
      if (line.size() != kLineLength || line[0] != char('0' + (row + 1) / 10) ||
          line[1] != char('0' + (row + 1) % 10) || line[2] != ' ' || line[24] != ' ' ||
          line[25] != '|')
        detail::malformedGridLine();
      for (std::size_t cell = 0; cell < 21; ++cell)
        verdicts_[row][cell] = detail::verdictIndex(line[kFirstCellColumn + cell]);
      verdicts_[row][kFallback] = detail::verdictIndex(line[kFallbackColumn]);
    }
  }

  // The verdict of a reel-2 stop (1 to 21) and a reel-3 value; a reel-3 value
  // outside 1 to 21, or none, takes the row's fallback.
  constexpr const Verdict &verdict(long reel2, std::optional<long> reel3) const {
    const auto &row = verdicts_.at(std::size_t(reel2 - 1));
    const bool onStrip = reel3 && *reel3 >= 1 && *reel3 <= 21;
    return detail::kVerdicts[row[onStrip ? std::size_t(*reel3 - 1) : kFallback]];
  }

private:
  static constexpr std::size_t kLineLength = 27;
  static constexpr std::size_t kFirstCellColumn = 3;
  static constexpr std::size_t kFallbackColumn = 26;
  static constexpr std::size_t kFallback = 21;
  // Places in the verdict table: reel-3 stops 1 to 21, then the fallback.
  std::array<std::array<std::uint8_t, 22>, 21> verdicts_{};
};

} // namespace judgement
