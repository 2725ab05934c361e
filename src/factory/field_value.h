#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "factory/log_fields.h"
#include "platform/result.h"

namespace vesmer::factory {

struct LogDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const LogDate&) const = default;
};

// A field's value as the table takes it: empty, a number, a date, a logical, or text (UTF-8,
// already cut to the field's width).
using FieldValue = std::variant<std::monostate, double, LogDate, bool, std::string>;

// Converts what an operator typed, or a text of the dialog, into the field's value: a decimal
// number (blank text: empty), a date written YYYY-MM-DD, T/Y or F/N, or characters of which
// the first `width` are kept. Refused with the reason for the operator, naming the field.
platform::Result<FieldValue> ConvertFieldText(const LogField& field, std::string_view text);

// The characters the file holds for a number: right-aligned in the field's width with its
// decimals, '.' whatever the locale. Empty when the number does not fit the width.
std::string StoredNumberText(const LogField& field, double number);

// What the grid shows for a value, and for a field's stored characters (as the file holds
// them, blanks trimmed): numbers without trailing zeros, dates as YYYY-MM-DD, logicals as T
// or F.
std::string DisplayText(const LogField& field, const FieldValue& value);
std::string DisplayStoredText(const LogField& field, std::string_view stored);

}  // namespace vesmer::factory
