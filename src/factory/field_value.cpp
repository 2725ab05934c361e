#include "factory/field_value.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

#include "factory/latin1_text.h"

namespace vesmer::factory {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// A whole decimal number: sign, digits with an optional fraction, optional exponent, nothing
// else. Letters, "inf" and "nan" are refused, as is anything a double cannot hold.
std::optional<double> ParseDecimal(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const size_t intStart = at;
  at = SkipDigits(text, at);
  size_t digits = at - intStart;
  if (at < text.size() && text[at] == '.') {
    const size_t fracStart = ++at;
    at = SkipDigits(text, at);
    digits += at - fracStart;
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t expStart = at;
    at = SkipDigits(text, at);
    if (at == expStart) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  // from_chars takes no leading plus.
  const std::string_view body = text.front() == '+' ? text.substr(1) : text;
  double value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool ValidDate(const LogDate& date) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (date.year < 1000 || date.year > 9999 || date.month < 1 || date.month > 12) return false;
  const int days = kDays[date.month - 1] + (date.month == 2 && IsLeapYear(date.year) ? 1 : 0);
  return date.day >= 1 && date.day <= days;
}

// Exactly `count` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<LogDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  const LogDate date{*year, *month, *day};
  return ValidDate(date) ? std::optional(date) : std::nullopt;
}

std::optional<LogDate> ParseStoredDate(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 4, 2), day = Digits(text, 6, 2);
  if (!year || !month || !day) return std::nullopt;
  return LogDate{*year, *month, *day};
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

platform::Status FieldError(const LogField& field, std::string_view what) {
  return {platform::Layer::kFile, 0, std::string(field.name) + ": " + std::string(what)};
}

platform::Result<FieldValue> ConvertNumber(const LogField& field, std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) return FieldValue(std::monostate{});
  const std::optional<double> number = ParseDecimal(trimmed);
  if (!number) return FieldError(field, Quoted(text) + " is not a valid number");
  if (StoredNumberText(field, *number).empty()) {
    char limits[96];
    std::snprintf(limits, sizeof limits, " does not fit in %d characters with %d decimals",
                  field.width, field.decimals);
    return FieldError(field, std::string(trimmed) + limits);
  }
  return FieldValue(*number);
}

platform::Result<FieldValue> ConvertDate(const LogField& field, std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) return FieldValue(std::monostate{});
  const std::optional<LogDate> date = ParseIsoDate(trimmed);
  if (!date) return FieldError(field, Quoted(text) + " is not a valid date (YYYY-MM-DD)");
  return FieldValue(*date);
}

platform::Result<FieldValue> ConvertLogical(const LogField& field, std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty() || trimmed == "?") return FieldValue(std::monostate{});
  if (trimmed.size() == 1 && std::string_view("TtYy").find(trimmed[0]) != std::string_view::npos) {
    return FieldValue(true);
  }
  if (trimmed.size() == 1 && std::string_view("FfNn").find(trimmed[0]) != std::string_view::npos) {
    return FieldValue(false);
  }
  return FieldError(field, Quoted(text) + " is neither T nor F");
}

platform::Result<FieldValue> ConvertCharacters(const LogField& field, std::string_view text) {
  const std::optional<std::string> kept = Utf8Prefix(text, static_cast<size_t>(field.width));
  if (!kept || !Utf8ToLatin1(*kept)) {
    return FieldError(field, Quoted(text) + " holds a character the table cannot store");
  }
  return FieldValue(*kept);
}

std::string TrimTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string IsoDateText(const LogDate& date) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

platform::Result<FieldValue> ConvertFieldText(const LogField& field, std::string_view text) {
  switch (field.type) {
    case 'F':
    case 'N': return ConvertNumber(field, text);
    case 'D': return ConvertDate(field, text);
    case 'L': return ConvertLogical(field, text);
    default: return ConvertCharacters(field, text);
  }
}

std::string StoredNumberText(const LogField& field, double number) {
  std::array<char, 400> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                          std::chars_format::fixed, field.decimals);
  if (error != std::errc()) return {};
  const auto length = static_cast<size_t>(end - digits.data());
  const auto width = static_cast<size_t>(field.width);
  if (length > width) return {};
  return std::string(width - length, ' ') + std::string(digits.data(), length);
}

std::string DisplayText(const LogField& field, const FieldValue& value) {
  if (const double* number = std::get_if<double>(&value)) {
    return TrimTrailingZeros(std::string(TrimBlanks(StoredNumberText(field, *number))));
  }
  if (const LogDate* date = std::get_if<LogDate>(&value)) return IsoDateText(*date);
  if (const bool* logical = std::get_if<bool>(&value)) return *logical ? "T" : "F";
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

std::string DisplayStoredText(const LogField& field, std::string_view stored) {
  const std::string_view trimmed = TrimBlanks(stored);
  switch (field.type) {
    case 'F':
    case 'N': return TrimTrailingZeros(std::string(trimmed));
    case 'D':
      if (trimmed.empty() || trimmed == "00000000") return {};
      if (const std::optional<LogDate> date = ParseStoredDate(trimmed)) return IsoDateText(*date);
      return std::string(trimmed);
    case 'L':
      if (trimmed == "T" || trimmed == "t" || trimmed == "Y" || trimmed == "y") return "T";
      if (trimmed == "F" || trimmed == "f" || trimmed == "N" || trimmed == "n") return "F";
      return trimmed == "?" ? std::string() : std::string(trimmed);
    default:
      return std::string(stored);
  }
}

}  // namespace vesmer::factory
