#include "module/unfinished_change.h"

#include <vector>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/page_fields.h"
#include "module/page_writes.h"

namespace vesmer::module {
namespace {

inline constexpr int32_t kCauseNotUnfinished = 31;

}  // namespace

std::optional<ChangeEntry> FindUnfinishedChange(RunState& state, platform::Status* failure) {
  if (state.history == nullptr) return std::nullopt;
  const HistoryRecord context = ChangeContext(state);
  if (!context["serial"].is_number_integer()) return std::nullopt;
  const int32_t serial = context["serial"].get<int32_t>();
  const std::string address = context["address"].get<std::string>();
  std::vector<HistoryLine> lines;
  if (const platform::Status read = state.history->Read(lines); !read.ok()) {
    if (failure != nullptr) *failure = read;
    return std::nullopt;
  }
  std::optional<ChangeEntry> unfinished = UnfinishedChange(CollectChanges(lines), serial);
  // The same serial number at another address is another card's, or the card since moved:
  // what it holds now was not read there.
  if (unfinished && unfinished->address != address) return std::nullopt;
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
      SaveParameterBlock(state, kind, {{"settles", change.id}, {"settlesLine", change.line}});
  // What did not reach the card must not be shown as the card's.
  if (!saved.ok()) DiscardBlockEdits(state);
  return saved;
}

}  // namespace vesmer::module
