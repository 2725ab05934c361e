#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/run_state.h"
#include "module/weight_record.h"
#include "platform/message.h"

namespace vesmer::module {

// A QM-4410 that answered in a slot of the addressed processor.
struct RackCard {
  int slot = 0;
  uint16_t versionWord = 0;
  std::string version;                  // "Version 2.4"
  std::optional<int32_t> serialNumber;  // none: command 147 failed
  std::optional<WeightRecord> weight;   // none: command 107 failed
};

struct RackScan {
  std::vector<RackCard> cards;  // in slot order
  // Success, or why the processor itself could not be reached: then the scan stopped there.
  CardStatus failure;
};

// Tries every slot from 1 to 30 of the processor the destination record names, over module-file
// frames whatever the settings choose (card_finder.h): a response-block read, which an empty
// slot answers with the processor's refusal, then the version command; a card that answers is
// asked its serial number and weight. The connection settings are left as they were; the read
// flags are not touched. Last, the response block is read where commands go, so that the next
// command carries that card's handshake word. `trying`, when given, hears of each slot before
// it is tried.
RackScan ScanRack(RunState& state, const std::function<void(int slot)>& trying = {});

// "slot  3   Version 2.4   serial 44100123   gross    120.000 lbs", "-" for what failed.
platform::Message RackCardText(const RackCard& card);
// The gross weight in the card's own unit, as its status word says.
std::optional<float> RackCardGross(const RackCard& card);
bool RackCardInKilograms(const RackCard& card);

}  // namespace vesmer::module
