#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/change_list.h"
#include "module/run_state.h"

namespace vesmer::module {

// A change whose outcome the history does not know (the program killed between the chunks and
// the save), or one that failed after the card had acknowledged some of its chunks (a cable
// pulled half-way), may sit in the card's working memory unsaved, to be lost at its next
// power-up. It is settled one of two ways, each through the guarded save and recorded as
// settling it.
enum class Settlement {
  kSaveAsHeld,  // the save command: the card keeps what it holds now
  kRollBack,    // the block as it was before the change written back, then saved
};

// The last change of the card commands go to now, matched by its serial number and address,
// when it was left unfinished (ChangeEntry::LeftUnfinished) and no change of that card is
// recorded after it. None without a history, when the card does not tell its serial number,
// or when the history cannot be read (`failure` then says why).
std::optional<ChangeEntry> FindUnfinishedChange(RunState& state, platform::Status* failure = nullptr);

// When to look for the unfinished change of the card commands go to: once a command has been
// answered after the start of the run and after each change of where they go (another slot,
// station or driver), so that every card reached in a run is asked about, and each of its
// unfinished changes once a run, whatever the answer.
class UnfinishedChangeWatch {
 public:
  // `reached` runs as such a command ends, once until the next Take: the looking, which reads
  // the card, comes after the command and never from inside it.
  UnfinishedChangeWatch(RunState& state, std::function<void()> reached);
  ~UnfinishedChangeWatch();
  UnfinishedChangeWatch(const UnfinishedChangeWatch&) = delete;
  UnfinishedChangeWatch& operator=(const UnfinishedChangeWatch&) = delete;

  // The unfinished change of the card at the address in use, matched as FindUnfinishedChange
  // matches it, unless it was taken before in this run; none when no looking is owed. A
  // looking that finds no card to answer there is owed still.
  std::optional<ChangeEntry> Take(platform::Status* failure = nullptr);

 private:
  RunState& state_;
  std::function<void()> reached_;
  int addressListener_;
  int cardListener_;
  bool owed_ = true;
  bool told_ = false;
  std::set<std::string> taken_;
};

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
