#include "settings/number_text.h"

#include <charconv>
#include <string>

namespace vesmer::settings {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

// The text with a decimal comma, the one that ends the whole digits, made a point.
std::string PointForComma(std::string_view number) {
  std::string text(number);
  const size_t afterDigits = text.find_first_not_of("0123456789");
  if (afterDigits != std::string::npos && text[afterDigits] == ',') text[afterDigits] = '.';
  return text;
}

}  // namespace

std::optional<long> ParseLeadingInt(std::string_view text) {
  text = SkipBlanks(text);
  // from_chars takes a '-' but not a '+'.
  std::size_t firstDigit = 0;
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  } else if (!text.empty() && text.front() == '-') {
    firstDigit = 1;
  }
  if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) return std::nullopt;

  long value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> ParseLeadingFloat(std::string_view typed) {
  typed = SkipBlanks(typed);
  bool negative = false;
  if (!typed.empty() && (typed.front() == '+' || typed.front() == '-')) {
    negative = typed.front() == '-';
    typed.remove_prefix(1);
  }
  const std::string text = PointForComma(typed);
  // A digit, or a point followed by one, must start the number; this also keeps out the
  // "inf" and "nan" that from_chars would take.
  const bool pointThenDigit = text.size() > 1 && text[0] == '.' && IsDigit(text[1]);
  if (text.empty() || !(IsDigit(text[0]) || pointThenDigit)) return std::nullopt;

  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general);
  if (result.ec != std::errc{}) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace vesmer::settings
