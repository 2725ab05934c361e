#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/change_list.h"
#include "module/run_state.h"

namespace vesmer::module {

// A change whose outcome the history does not know (the program killed between the chunks and
// the save, a cable pulled) may sit in the card's working memory unsaved, to be lost at its
// next power-up. It is settled one of two ways, each through the guarded save and recorded as
// settling it.
enum class Settlement {
  kSaveAsHeld,  // the save command: the card keeps what it holds now
  kRollBack,    // the block as it was before the change written back, then saved
};

// The last change of the card commands go to now, matched by its serial number and address,
// when its outcome is unknown and no change of that card is recorded after it. None without a history, when the card does not
// tell its serial number, or when the history cannot be read (`failure` then says why).
std::optional<ChangeEntry> FindUnfinishedChange(RunState& state, platform::Status* failure = nullptr);

// Every card's unfinished change, in the order they began.
std::vector<ChangeEntry> UnfinishedChanges(const std::vector<ChangeEntry>& changes);

// Whether the record keeps the image from before the change, to be written back.
bool CanRollBack(const ChangeEntry& change);

// What a settling refused returns: the change is no longer the card's unfinished one, or its
// record keeps no image to write back. Nothing was sent.
inline constexpr int32_t kCauseNotUnfinished = 31;

// Settles `change` on the card reached now. Refused, with nothing sent, unless it is still
// that card's unfinished change. The block is read afresh first; a roll-back that fails
// leaves the block as the card holds it.
CardStatus SettleUnfinishedChange(RunState& state, const ChangeEntry& change, Settlement how);

}  // namespace vesmer::module
