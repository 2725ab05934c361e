#pragma once

#include <cstddef>
#include <span>

#include "module/run_state.h"

namespace vesmer::module {

// A run of bytes of the parameter image: [offset, offset + size).
struct ImageSpan {
  size_t offset;
  size_t size;
};

// The fields the Parameters page edits, and those of the Setpoint page.
std::span<const ImageSpan> ParameterPageFields();
std::span<const ImageSpan> SetpointPageFields();

// The block holds edits of these fields that the image last exchanged with the card lacks.
bool BlockDiffersIn(const RunState& state, std::span<const ImageSpan> fields);

// Drops every edit of the block: it takes the card's image again, and the weight unit factor
// follows. A block that was not read whole has no image to go back to: the parameters-read
// flag is cleared instead, so that the next page that shows it reads it from the card.
void DiscardBlockEdits(RunState& state);

}  // namespace vesmer::module
