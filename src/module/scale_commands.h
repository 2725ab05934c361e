#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "module/card.h"
#include "module/run_state.h"

namespace vesmer::module {

struct ScaleCommandOutcome {
  CardAnswer answer;
  // The block read again after the card carried the command out, for its new tare weight;
  // the block keeps its old values when this failed. Unset when nothing was read.
  std::optional<CardStatus> reread;
};

// A tare or a zero (command::kTare, command::kZero), recorded in the change history with the
// tare and zero as they were and as they became. `beforeRead` hears the card's answer to a
// command it carried out, before the read, for the page to say what it waits for.
ScaleCommandOutcome RunScaleCommand(
    RunState& state, uint16_t code,
    const std::function<void(const CardAnswer&)>& beforeRead = {});

}  // namespace vesmer::module
