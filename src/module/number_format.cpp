#include "module/number_format.h"

#include <charconv>

namespace vesmer::module {

std::string FixedText(double value, int decimals, int width, bool leftAligned) {
  char digits[400];  // the widest double in fixed notation, with room for the decimals
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string text(digits, result.ptr);
  if (static_cast<int>(text.size()) < width) {
    const std::string padding(static_cast<size_t>(width) - text.size(), ' ');
    text = leftAligned ? text + padding : padding + text;
  }
  return text;
}

std::string WeightText(double value, bool kilograms) {
  return FixedText(value, 3, 10) + " " + WeightUnitText(kilograms);
}

std::string ShortestText(float value) {
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace vesmer::module
