#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace machine {

// An interval taken from a text box, and the text to write back into the box
// (none: the box keeps its text).
struct IntervalChoice {
  std::int16_t milliseconds;
  std::optional<std::string> writeBack;

  friend bool operator==(const IntervalChoice &, const IntervalChoice &) = default;
};

// The value of a text that is, apart from blanks around it, a decimal number
// whose value is whole and from 0 to 32767: an optional plus sign, digits, and
// optionally a point followed only by zeros ("+250", "250.0").
std::optional<std::int16_t> intervalValue(std::string_view text);

// The speed box: the empty text, 0, and every text that is no whole number
// from 1 to 32767 give 100, written back as "100".
IntervalChoice reelStepInterval(std::string_view text);

// The automatic-interval box: exactly "0" gives 950 and the empty text 900,
// each written back; every other text that is no whole number from 1 to 32767
// is taken like the empty text.
IntervalChoice automaticInterval(std::string_view text);

} // namespace machine
