#include "module/rack_scan.h"

#include <cstdio>

#include "module/block_transfers.h"
#include "module/card_finder.h"
#include "module/command_catalogue.h"
#include "module/number_format.h"

namespace vesmer::module {
namespace {

// A slot without the card is refused by the processor, or holds a module that does not take
// the command; anything else is a way to the processor that does not work.
bool ProcessorAnswered(const CardStatus& status) {
  return status.layer() == platform::Layer::kPccc || status.layer() == platform::Layer::kCard;
}

RackScan ScanSlots(RunState& state, const std::function<void(int slot)>& trying) {
  RackScan scan;
  for (int slot = kFirstSearchedSlot; slot <= kLastSearchedSlot; ++slot) {
    if (trying) trying(slot);
    const SlotProbe probe = ProbeSlot(state, slot);
    if (!probe.responseBlock.ok() && !ProcessorAnswered(probe.responseBlock)) {
      scan.failure = probe.responseBlock;
      return scan;
    }
    if (!probe.CardAnswered()) continue;
    RackCard card;
    card.slot = slot;
    card.versionWord = probe.versionWord;
    card.version = VersionText(probe.versionWord);
    OverModuleFiles(state, slot, [&] {
      const CardAnswer serial =
          state.card.Run({.code = command::kReadSerialNumber,
                          .rule = AnswerRule::AtLeast(kSerialNumberBytes)},
                         kSlotProbeBoundSeconds);
      if (serial.Answered()) card.serialNumber = serial.Int32(0);
      const CardAnswer weight = state.card.Run(
          {.code = command::kReadWeight,
           .rule = AnswerRule::Exactly(static_cast<uint16_t>(kWeightRecordSize))},
          kWeightBound);
      if (weight.Answered()) card.weight = DecodeWeightRecord(weight.data);
    });
    scan.cards.push_back(card);
  }
  return scan;
}

}  // namespace

RackScan ScanRack(RunState& state, const std::function<void(int slot)>& trying) {
  RackScan scan = ScanSlots(state, trying);
  // The response block holds another card's handshake word now, and the listeners heard of
  // slots that are empty: one read where commands go puts both right.
  state.card.ReadHandshake();
  return scan;
}

bool RackCardInKilograms(const RackCard& card) {
  return card.weight && (card.weight->statusWord & status_bits::kPounds) == 0;
}

std::optional<float> RackCardGross(const RackCard& card) {
  if (!card.weight) return std::nullopt;
  return card.weight->grossWeight * (RackCardInKilograms(card) ? kKilogramFactor : kPoundFactor);
}

platform::Message RackCardText(const RackCard& card) {
  char slot[16];
  std::snprintf(slot, sizeof slot, "%2d", card.slot);
  const std::optional<float> gross = RackCardGross(card);
  return platform::Message{
      "slot %1   %2   serial %3   gross %4",
      {slot, card.version, card.serialNumber ? std::to_string(*card.serialNumber) : "-",
       gross ? WeightText(*gross, RackCardInKilograms(card)) : "-"}};
}

}  // namespace vesmer::module
