/*
 * Reads a Variant as text or as a number by testing the two filled alternatives in turn; what
 * remains is the empty value, giving "" or 0.
 */
#include "variant.h"

#include <charconv>

namespace judgement {

std::string Variant::toText() const {
  if (const auto *number = std::get_if<std::int16_t>(&value_))
    return std::to_string(*number);
  if (const auto *text = std::get_if<std::string>(&value_))
    return *text;
  return {};
}

std::optional<long> Variant::wholeNumber() const {
  if (const auto *number = std::get_if<std::int16_t>(&value_))
    return *number;
  if (const auto *text = std::get_if<std::string>(&value_)) {
    long number = 0;
    const char *end = text->data() + text->size();
    auto [stop, error] = std::from_chars(text->data(), end, number);
    // The whole text must be used up: "12" and "-5" pass, "12a", " 12" and "+12" do not, nor does
    // a number too large for long.
    if (error != std::errc() || stop != end || text->empty())
      return std::nullopt;
    return number;
  }
  return 0;
}

} // namespace judgement
