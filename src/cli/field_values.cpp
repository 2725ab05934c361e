#include "cli/field_values.h"

#include <type_traits>

namespace vesmer::cli {

JsonObject FieldValues(const module::ParameterBlock& block, float factor) {
  using module::FieldSpec;
  using module::FieldUnit;
  JsonObject values;
  module::ForEachParameterField(block, [&](const FieldSpec& layout, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, float>) {
      values.AddNumber(layout.name, layout.unit == FieldUnit::kNone ? value : value * factor);
    } else if constexpr (std::is_same_v<T, char>) {
      values.AddText(layout.name, std::string(1, value));
    } else {
      values.AddInt(layout.name, value);
    }
  });
  return values;
}

}  // namespace vesmer::cli
