#include "module/field_text.h"

#include <cctype>
#include <cstdio>
#include <type_traits>

#include "module/number_format.h"

namespace vesmer::module {

std::string CharacterText(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string(1, c);
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
  return escaped;
}

namespace {

std::string RawWordText(uint32_t word) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", word);
  return text;
}

// Every field but the floats, which depend on how weights are shown.
template <typename T>
std::string PlainText(T value) {
  if constexpr (std::is_same_v<T, char>) {
    return CharacterText(value);
  } else if constexpr (std::is_same_v<T, uint32_t>) {
    return RawWordText(value);
  } else {
    return std::to_string(value);
  }
}

}  // namespace

std::vector<FieldValueText> FieldValueTexts(const ParameterBlock& block, float factor) {
  const bool kilograms = factor != kPoundFactor;
  std::vector<FieldValueText> texts;
  ForEachParameterField(block, [&](const FieldSpec& layout, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    FieldValueText text{std::string(layout.name), "", ""};
    if constexpr (std::is_same_v<T, float>) {
      const float shown = layout.unit == FieldUnit::kNone ? value : value * factor;
      if (layout.unit == FieldUnit::kWeight) {
        text.value = FixedText(shown, 3, 10);
        text.unit = WeightUnitText(kilograms);
      } else if (layout.unit == FieldUnit::kWeightPerCount) {
        text.value = ShortestText(shown);
        text.unit = std::string(WeightUnitText(kilograms)) + "/count";
      } else {
        text.value = ShortestText(shown);
      }
    } else {
      text.value = PlainText(value);
    }
    texts.push_back(std::move(text));
  });
  return texts;
}

std::vector<FieldText> FieldTexts(const ParameterBlock& block, float factor) {
  std::vector<FieldText> texts;
  for (FieldValueText& field : FieldValueTexts(block, factor)) {
    texts.push_back({std::move(field.name),
                     field.unit.empty() ? field.value : field.value + " " + field.unit});
  }
  return texts;
}

std::string FieldLines(const ParameterBlock& block) {
  std::string lines;
  ForEachParameterField(block, [&](const FieldSpec& layout, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    std::string text;
    if constexpr (std::is_same_v<T, float>) {
      text = ShortestText(value);
      if (layout.unit == FieldUnit::kWeight) text += " lbs";
      if (layout.unit == FieldUnit::kWeightPerCount) text += " lbs/count";
    } else {
      text = PlainText(value);
    }
    lines += std::string(layout.name) + "=" + text + "\n";
  });
  return lines;
}

}  // namespace vesmer::module
