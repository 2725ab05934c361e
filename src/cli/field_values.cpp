#include "cli/field_values.h"

#include <type_traits>

namespace vesmer::cli {

Json FieldValues(const module::ParameterBlock& block, float factor) {
  using module::FieldSpec;
  using module::FieldUnit;
  Json values = Json::object();
  module::ForEachParameterField(block, [&](const FieldSpec& layout, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, float>) {
      values[std::string(layout.name)] = JsonNumber(layout.unit == FieldUnit::kNone ? value : value * factor);
    } else if constexpr (std::is_same_v<T, char>) {
      values[std::string(layout.name)] = std::string(1, value);
    } else {
      values[std::string(layout.name)] = value;
    }
  });
  return values;
}

}  // namespace vesmer::cli
