#include "module/page_fields.h"

#include <algorithm>
#include <array>

#include "module/page_writes.h"

namespace vesmer::module {
namespace {

// tareWeight to filterSetting; numAverages to zeroEnabled; rocTimeBase; the three tolerances.
constexpr std::array<ImageSpan, 4> kParameterPage{{{16, 8}, {36, 8}, {46, 2}, {76, 12}}};
// Both set-point records.
constexpr std::array<ImageSpan, 1> kSetpointPage{{{48, 28}}};

}  // namespace

std::span<const ImageSpan> ParameterPageFields() { return kParameterPage; }
std::span<const ImageSpan> SetpointPageFields() { return kSetpointPage; }

bool BlockDiffersIn(const RunState& state, std::span<const ImageSpan> fields) {
  ParameterImage work{};
  MemoryToWire(state.block, work);
  return std::any_of(fields.begin(), fields.end(), [&](const ImageSpan& span) {
    const auto begin = static_cast<std::ptrdiff_t>(span.offset);
    const auto end = static_cast<std::ptrdiff_t>(span.offset + span.size);
    return !std::equal(work.begin() + begin, work.begin() + end, state.image.begin() + begin);
  });
}

void DiscardBlockEdits(RunState& state) {
  if (!BlockReadWhole(state)) {
    state.parametersRead = false;
    return;
  }
  WireToMemory(state.image, state.block);
  state.weightUnitFactor = WeightUnitFactor(state.block.weightUnits);
}

}  // namespace vesmer::module
