#include "module/card_finder.h"

#include <utility>

#include "module/command_catalogue.h"

namespace vesmer::module {

SlotProbe ProbeSlot(RunState& state, int slot) {
  return OverModuleFiles(state, slot, [&] {
    SlotProbe probe;
    probe.responseBlock = state.card.ReadHandshake();
    if (probe.responseBlock.ok()) {
      // A refused version is no version: "Version 0.0" would pass for the card's.
      const CardAnswer answer = state.card.Run(
          {.code = command::kReadVersion, .rule = AnswerRule::AtLeast(kVersionBytes)},
          kSlotProbeBoundSeconds);
      probe.version = answer.status;
      if (answer.Answered()) probe.versionWord = answer.Word16(0);
    }
    return probe;
  });
}

std::optional<int> FindCardSlot(RunState& state, std::optional<int> skip,
                                const std::function<void(int slot)>& trying) {
  for (int slot = kFirstSearchedSlot; slot <= kLastSearchedSlot; ++slot) {
    if (slot == skip) continue;
    if (trying) trying(slot);
    if (ProbeSlot(state, slot).CardAnswered()) return slot;
  }
  return std::nullopt;
}

}  // namespace vesmer::module
