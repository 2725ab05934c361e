#include "module/parameter_block.h"

#include <algorithm>
#include <type_traits>

namespace vesmer::module {
namespace {

template <typename T>
void Load(std::span<const uint8_t> image, size_t at, T& field) {
  if constexpr (std::is_same_v<T, char>) {
    field = static_cast<char>(image[at]);
  } else if constexpr (sizeof(T) == 2) {
    field = static_cast<T>(LoadWord16(image, at));
  } else if constexpr (std::is_same_v<T, float>) {
    field = LoadFloat(image, at);
  } else {
    static_assert(sizeof(T) == 4);
    field = static_cast<T>(LoadWord32(image, at));
  }
}

template <typename T>
void Store(std::span<uint8_t> image, size_t at, T field) {
  if constexpr (std::is_same_v<T, char>) {
    image[at] = static_cast<uint8_t>(field);
  } else if constexpr (sizeof(T) == 2) {
    StoreWord16(image, at, static_cast<uint16_t>(field));
  } else if constexpr (std::is_same_v<T, float>) {
    StoreFloat(image, at, field);
  } else {
    static_assert(sizeof(T) == 4);
    StoreWord32(image, at, static_cast<uint32_t>(field));
  }
}

}  // namespace

const std::vector<ParameterField>& ParameterFields() {
  static const std::vector<ParameterField> fields = [] {
    std::vector<ParameterField> list;
    const ParameterBlock layout;
    ForEachParameterField(layout, [&](const FieldSpec& layout, const auto& field) {
      list.push_back({layout.name, layout.offset, sizeof(field), layout.unit});
    });
    return list;
  }();
  return fields;
}

std::vector<std::string> DifferingFieldNames(const ParameterImage& a, const ParameterImage& b,
                                             size_t end) {
  std::vector<std::string> names;
  for (const ParameterField& field : ParameterFields()) {
    if (field.offset + field.size > end) break;
    const auto from = static_cast<std::ptrdiff_t>(field.offset);
    const auto to = static_cast<std::ptrdiff_t>(field.offset + field.size);
    if (!std::equal(a.begin() + from, a.begin() + to, b.begin() + from)) {
      names.emplace_back(field.name);
    }
  }
  return names;
}

void WireToMemory(const ParameterImage& image, ParameterBlock& block) {
  ForEachParameterField(block, [&](const FieldSpec& layout, auto& field) {
    Load(image, layout.offset, field);
  });
}

void MemoryToWire(const ParameterBlock& block, ParameterImage& image) {
  ForEachParameterField(block, [&](const FieldSpec& layout, const auto& field) {
    Store(image, layout.offset, field);
  });
}

float KeepIfClose(float held, float typed) {
  // Formed in double precision, so no rounding moves a difference across 0.001; a NaN fails
  // both tests and keeps `held`.
  const double heldMinusTyped = static_cast<double>(held) - static_cast<double>(typed);
  const double typedMinusHeld = static_cast<double>(typed) - static_cast<double>(held);
  if (heldMinusTyped >= 0.001 || typedMinusHeld >= 0.001) return typed;
  return held;
}

}  // namespace vesmer::module
