#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace judgement {

// The value type of the judgement class members: empty, a 16-bit signed
// integer or a text (UTF-8).
class Variant {
public:
  Variant() = default;
  Variant(std::int16_t number) : value_(number) {}
  Variant(std::string text) : value_(std::move(text)) {}
  Variant(const char *text) : value_(std::string(text)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }

  // An empty value is the empty text; an integer its decimal digits.
  std::string toText() const;

  // The value compared as a whole number: an empty value counts as 0, a text
  // only when it is a decimal whole number; anything else has no number.
  std::optional<long> wholeNumber() const;

  friend bool operator==(const Variant &, const Variant &) = default;

private:
  std::variant<std::monostate, std::int16_t, std::string> value_;
};

} // namespace judgement
