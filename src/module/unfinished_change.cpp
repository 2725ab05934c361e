#include "module/unfinished_change.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/page_fields.h"
#include "module/page_writes.h"

namespace vesmer::module {

namespace {

struct Search {
  std::optional<ChangeEntry> change;
  // The card at the address in use told its serial number, or nothing could be its.
  bool cardKnown = false;
};

Search SearchUnfinishedChange(RunState& state, platform::Status* failure) {
  if (state.history == nullptr) return {std::nullopt, true};
  std::vector<HistoryLine> lines;
  if (const platform::Status read = state.history->Read(lines); !read.ok()) {
    if (failure != nullptr) *failure = read;
    return {std::nullopt, true};
  }
  std::vector<ChangeEntry> changes = CollectChanges(lines);
  // A settling that did not go through settled nothing.
  std::erase_if(changes, [](const ChangeEntry& change) {
    return (change.kind == change_kind::kUnfinishedSaved ||
            change.kind == change_kind::kUnfinishedRolledBack) &&
           change.OutcomeKnown() && change.outcome != "done";
  });
  // The card is asked its serial number only when some change could be its.
  if (std::ranges::none_of(changes, &ChangeEntry::LeftUnfinished)) return {std::nullopt, true};
  const HistoryRecord context = ChangeContext(state);
  if (!context["serial"].is_number_integer()) return {};
  std::optional<ChangeEntry> unfinished =
      UnfinishedChange(changes, context["serial"].get<int32_t>());
  // The same serial number at another address is another card's, or the card since moved:
  // what it holds now was not read there.
  if (unfinished && unfinished->address != context["address"].get<std::string>()) {
    return {std::nullopt, true};
  }
  return {std::move(unfinished), true};
}

}  // namespace

std::optional<ChangeEntry> FindUnfinishedChange(RunState& state, platform::Status* failure) {
  return SearchUnfinishedChange(state, failure).change;
}

UnfinishedChangeWatch::UnfinishedChangeWatch(RunState& state, std::function<void()> reached)
    : state_(state),
      reached_(std::move(reached)),
      addressListener_(state.addressListeners.Listen([this] { owed_ = true; })),
      cardListener_(state.card.Listen([this](const CardStatus& status) {
        if (!owed_ || told_ || !status.ok()) return;
        told_ = true;
        reached_();
      })) {}

UnfinishedChangeWatch::~UnfinishedChangeWatch() {
  state_.card.Unlisten(cardListener_);
  state_.addressListeners.Unlisten(addressListener_);
}

std::optional<ChangeEntry> UnfinishedChangeWatch::Take(platform::Status* failure) {
  if (!owed_) return std::nullopt;
  Search search = SearchUnfinishedChange(state_, failure);
  // Answers while looking (the serial number) are no new contact.
  told_ = false;
  if (!search.cardKnown) return std::nullopt;
  owed_ = false;
  if (!search.change || !taken_.insert(search.change->id).second) return std::nullopt;
  return std::move(search.change);
}

std::vector<ChangeEntry> UnfinishedChanges(const std::vector<ChangeEntry>& changes) {
  std::set<int32_t> cards;
  for (const ChangeEntry& change : changes) {
    if (change.serial) cards.insert(*change.serial);
  }
  std::vector<ChangeEntry> unfinished;
  for (const int32_t serial : cards) {
    if (std::optional<ChangeEntry> change = UnfinishedChange(changes, serial)) {
      unfinished.push_back(std::move(*change));
    }
  }
  std::ranges::sort(unfinished, {}, &ChangeEntry::line);
  return unfinished;
}

bool CanRollBack(const ChangeEntry& change) {
  ParameterImage image{};
  return ImageFromHex(change.before, image);
}

CardStatus SettleUnfinishedChange(RunState& state, const ChangeEntry& change, Settlement how) {
  platform::Status unreadable;
  const std::optional<ChangeEntry> still = FindUnfinishedChange(state, &unreadable);
  if (!unreadable.ok()) return unreadable;
  if (!still || still->id != change.id) {
    return {platform::Layer::kCard, kCauseNotUnfinished,
            "the change of line " + std::to_string(change.line) +
                " is no longer the card's unfinished change: nothing written"};
  }
  ParameterImage before{};
  if (how == Settlement::kRollBack && !ImageFromHex(change.before, before)) {
    return {platform::Layer::kCard, kCauseNotUnfinished,
            "the record of line " + std::to_string(change.line) +
                " keeps no image to write back: nothing written"};
  }
  if (CardStatus read = ReadParameterBlock(state); !read.ok()) return read;
  if (how == Settlement::kRollBack) WireToMemory(before, state.block);
  const char* kind = how == Settlement::kRollBack ? change_kind::kUnfinishedRolledBack
                                                  : change_kind::kUnfinishedSaved;
  const CardStatus saved =
      SaveParameterBlock(state, kind, {{"settles", change.id}});
  // What did not reach the card must not be shown as the card's.
  if (!saved.ok()) DiscardBlockEdits(state);
  return saved;
}

}  // namespace vesmer::module
