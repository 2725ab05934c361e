#include "module/page_writes.h"

#include <string>
#include <vector>

#include "module/address_change.h"
#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/messages.h"

namespace vesmer::module {
namespace {

CardStatus ReadBackWritten(RunState& state) {
  ParameterImage written{};
  MemoryToWire(state.block, written);
  ParameterImage card{};
  if (CardStatus r = ReadParameterImage(state, card); !r.ok()) return r;
  state.image = card;
  return CompareWritten(state, written, card, kFactoryPartOffset);
}

bool WriteRefused(const CardStatus& result) {
  return result == kBlockNotReadWhole || (result.layer() == platform::Layer::kCard &&
                                          result.code() == kCauseBlockFromOtherAddress);
}

CardStatus WriteIfReadWhole(RunState& state, int tail) {
  if (!BlockReadWhole(state)) {
    state.parametersRead = false;
    return kBlockNotReadWhole;
  }
  // One card's values never go to another: what commands reach now may be another card.
  if (const CardAddress now = AddressInUse(state.link); now != state.blockAddress) {
    const CardStatus refused =
        ElsewhereRefusal("parameter block read from", state.blockAddress, now);
    AddressChanged(state);
    return refused;
  }
  return WriteParameterBlock(state, tail);
}

}  // namespace

CardStatus CompareWritten(RunState& state, const ParameterImage& written,
                          const ParameterImage& held, size_t end) {
  const std::vector<std::string> names = DifferingFieldNames(written, held, end);
  if (names.empty()) return {};
  std::string text = "card holds other values than written:";
  for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + names[i];
  const CardStatus mismatch{platform::Layer::kCard, kCauseOtherValues, text};
  state.card.Note(mismatch);
  return mismatch;
}

CardStatus ElsewhereRefusal(const std::string& what, const CardAddress& from,
                            const CardAddress& now) {
  return {platform::Layer::kCard, kCauseBlockFromOtherAddress,
          what + " " + AddressText(from) + ", commands now go to " + AddressText(now) +
              ": nothing written"};
}

bool BlockReadWhole(const RunState& state) {
  return state.parametersRead && !state.parameterReadFailed;
}

CardStatus WritePageChanges(RunState& state) { return WriteIfReadWhole(state, kPageWriteTail); }

CardStatus WriteFactoryChanges(RunState& state) {
  return WriteIfReadWhole(state, kFactoryWriteTail);
}

CardStatus SaveParameterBlock(RunState& state) {
  // Another program's chunks never come between these chunks and the save that keeps them.
  const link::MailboxLock::Hold hold = state.card.HoldMailbox();
  if (!hold.ok()) return hold.status();
  if (CardStatus r = WritePageChanges(state); !r.ok()) return r;
  if (CardStatus r = SaveWrittenParameters(state); !r.ok()) return r;
  return ReadBackWritten(state);
}

const char* SaveMessage(const CardStatus& result) {
  if (WriteRefused(result)) return kCommunicationFailure;
  return result.ok() ? kParametersSaved : kSaveFailed;
}

}  // namespace vesmer::module
