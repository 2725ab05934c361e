#pragma once

#include <optional>
#include <string>

#include "module/card.h"
#include "module/change_history.h"
#include "module/run_state.h"

namespace vesmer::module {

// The one way the pages, the factory dialog and the command-line tool write the parameter
// block back: only a block that came whole from the card goes back to it. Before the first
// whole read the block holds zeros; after a read that failed it may hold older values than
// the card.

// What a refused write returns; nothing was sent.
inline constexpr int32_t kCauseBlockNotReadWhole = 3;
inline const CardStatus kBlockNotReadWhole{
    platform::Layer::kCard, kCauseBlockNotReadWhole,
    "parameter block not read whole since the last failure: nothing written"};

// What a write of a block read from another address returns; nothing was sent. Its text names
// both addresses.
inline constexpr int32_t kCauseBlockFromOtherAddress = 20;

// The refusal of what came from, or was done at, `from` (`what`: "parameter block read from",
// "calibration made at") while commands now go to `now`.
CardStatus ElsewhereRefusal(const std::string& what, const CardAddress& from,
                            const CardAddress& now);

// The block was read whole, and no read of it has failed since.
bool BlockReadWhole(const RunState& state);

// The changed chunks of bytes 0 to 167 (WriteParameterBlock with the pages' tail). Refused
// unless BlockReadWhole, and when the block was read from another address than the one
// commands go to now: then nothing is sent and the read flags are cleared, so that the next
// page entry reads the block again.
CardStatus WritePageChanges(RunState& state);

// Why the block may not be written now, with nothing sent (the refusals of WritePageChanges);
// none when it may.
std::optional<CardStatus> WriteRefusal(RunState& state);

// A save that went through, but the card read back holds other values than written in these
// fields (the cause names them).
inline constexpr int32_t kCauseOtherValues = 12;

// A save refused before anything was sent: the chunks to be written no longer hold on the card
// what was read from it (another program wrote them); the cause names the fields.
inline constexpr int32_t kCauseChangedSinceRead = 13;

// Success when `written` and the card's `held` image agree within the first `end` bytes;
// otherwise the kCauseOtherValues failure naming the fields, told to the card's listeners.
CardStatus CompareWritten(RunState& state, const ParameterImage& written,
                          const ParameterImage& held, size_t end);

// WritePageChanges, after the chunks it would send have been read again and found as they
// were read (else kCauseChangedSinceRead, nothing sent, the block to be read again), then,
// when it went through, the save command (length 0) that makes the
// card keep them; then the card's image is read back and compared, over the bytes the pages
// write, with the block as written, all under one hold of the card's lock. The image takes what
// the card holds; the block keeps what was to be written, so that the next save sends a
// difference again. The change history records it as `kind` (change_history.h), with every
// field that changes; a record that cannot be written refuses the save before anything is sent.
// `details` go into the record too.
CardStatus SaveParameterBlock(RunState& state, const char* kind = change_kind::kParameters,
                              HistoryRecord details = HistoryRecord::object());

// The operator's text for SaveParameterBlock's result: saved, failed, or, refused for want of
// a whole read of the card now addressed, a communication failure.
const char* SaveMessage(const CardStatus& result);

}  // namespace vesmer::module
