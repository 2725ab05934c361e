#include "module/page_writes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "module/address_change.h"
#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/command_catalogue.h"
#include "module/messages.h"
#include "module/run_state_link.h"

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

// Another program may have written the card since the block was read: a chunk sent now
// would put that program's values back to the old ones beside the operator's edits, and the
// history would not show it. Only the chunks about to be written are read again.
CardStatus ChangedSinceRead(RunState& state, const ParameterImage& target, size_t end) {
  ParameterImage card = state.image;
  for (size_t offset = 0; offset < end; offset += kChunkSize) {
    const size_t length = std::min(kChunkSize, end - offset);
    const auto from = target.begin() + offset;
    if (std::equal(from, from + length, state.image.begin() + offset)) continue;
    if (CardStatus r = ReadParameterChunk(state.card, offset, card); !r.ok()) return r;
  }
  const std::vector<std::string> names = DifferingFieldNames(state.image, card, end);
  if (names.empty()) return {};
  std::string text = "the card holds other values than when the block was read:";
  for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : " ") + names[i];
  // The values shown are not the card's any more: the next page entry reads them again.
  state.parametersRead = false;
  state.addressListeners.Tell();
  const CardStatus refused{platform::Layer::kCard, kCauseChangedSinceRead,
                           text + ": nothing written"};
  state.card.Note(refused);
  return refused;
}

CardStatus WriteIfReadWhole(RunState& state, int tail) {
  if (std::optional<CardStatus> refused = WriteRefusal(state)) return *refused;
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

std::optional<CardStatus> WriteRefusal(RunState& state) {
  if (!BlockReadWhole(state)) {
    state.parametersRead = false;
    return kBlockNotReadWhole;
  }
  // One card's values never go to another: what commands reach now may be another card.
  if (const CardAddress now = AddressInUse(LinkOf(state)); now != state.blockAddress) {
    const CardStatus refused =
        ElsewhereRefusal("parameter block read from", state.blockAddress, now);
    AddressChanged(state);
    return refused;
  }
  return std::nullopt;
}

CardStatus WritePageChanges(RunState& state) { return WriteIfReadWhole(state, kPageWriteTail); }

CardStatus SaveParameterBlock(RunState& state, const char* kind, HistoryRecord details) {
  // Another program's chunks never come between these chunks and the save that keeps them.
  const link::MailboxLock::Hold hold = state.card.HoldMailbox();
  if (!hold.ok()) return hold.status();
  if (std::optional<CardStatus> refused = WriteRefusal(state)) return *refused;
  constexpr size_t kPageEnd = kParameterImageSize - kPageWriteTail;
  ParameterImage target{};
  MemoryToWire(state.block, target);
  if (CardStatus changed = ChangedSinceRead(state, target, kPageEnd); !changed.ok()) {
    return changed;
  }
  const ParameterImage before = state.image;
  details["changes"] = ChangedFields(before, target, kPageEnd);
  CardChange change(state, kind, std::move(details));
  if (!change.opened().ok()) return change.opened();
  CardStatus result = WriteParameterBlock(state, kPageWriteTail);
  if (result.ok()) result = SaveWrittenParameters(state);
  HistoryRecord outcome = HistoryRecord::object();
  if (!result.ok()) {
    // The image took each chunk as the card acknowledged it: those wait in its working
    // memory, unsaved.
    if (HistoryRecord reached = ChangedFields(before, state.image, kPageEnd); !reached.empty()) {
      outcome["acknowledged"] = std::move(reached);
    }
  } else {
    result = ReadBackWritten(state);
    // What the card holds now, read back: the save's true "after".
    if (result.ok() || result.code() == kCauseOtherValues) {
      outcome["held"] = ChangedFields(before, state.image, kPageEnd);
    }
  }
  change.Finish(result, 0, std::move(outcome));
  return result;
}

const char* SaveMessage(const CardStatus& result) {
  if (WriteRefused(result)) return kCommunicationFailure;
  return result.ok() ? kParametersSaved : kSaveFailed;
}

}  // namespace vesmer::module
