/*
 * Turns the texts of two interval boxes into milliseconds. Both choosers rely on intervalValue and
 * replace 0 and whatever it refuses with a default that is also written back.
 */
#include "intervals.h"

namespace machine {

std::optional<std::int16_t> intervalValue(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  // A fraction of nothing but zeros leaves the value whole: "250.0" is 250.
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    if (text.find_first_not_of('0', point + 1) != std::string_view::npos)
      return std::nullopt;
    text = text.substr(0, point);
  }
  if (text.empty())
    return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays at or below 327679 and cannot overflow however many
    // digits follow.
    if (value > 32767)
      return std::nullopt;
  }
  return std::int16_t(value);
}

IntervalChoice reelStepInterval(std::string_view text) {
  std::optional<std::int16_t> value = intervalValue(text);
  if (!value || *value == 0)
    return {100, "100"};
  return {*value, std::nullopt};
}

IntervalChoice automaticInterval(std::string_view text) {
  // This compares the untrimmed text, so " 0" and "00" miss it and end at 900 through the zero
  // test below.
  if (text == "0")
    return {950, "950"};
  std::optional<std::int16_t> value = intervalValue(text);
  if (!value || *value == 0)
    return {900, "900"};
  return {*value, std::nullopt};
}

} // namespace machine
