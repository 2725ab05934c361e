#include "module/scale_commands.h"

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/command_catalogue.h"
#include "module/page_writes.h"

namespace vesmer::module {

ScaleCommandOutcome RunScaleCommand(RunState& state, uint16_t code,
                                    const std::function<void(const CardAnswer&)>& beforeRead) {
  ScaleCommandOutcome outcome;
  // The tare and zero as they were: the run's image unless it may be stale, else read now.
  std::optional<ParameterImage> before;
  if (BlockReadWhole(state)) {
    before = state.image;
  } else if (state.history != nullptr) {
    ParameterImage read{};
    if (ReadParameterImage(state, read).ok()) before = read;
  }
  HistoryRecord opening = HistoryRecord::object();
  opening["before"] = before ? HistoryRecord(ImageHex(*before)) : HistoryRecord();
  CardChange change(state, code == command::kTare ? change_kind::kTare : change_kind::kZero,
                    std::move(opening));
  if (!change.opened().ok()) {
    outcome.answer.status = change.opened();
    return outcome;
  }
  outcome.answer = state.card.Run({.code = code});
  if (!outcome.answer.Done()) {
    change.Finish(outcome.answer.status, outcome.answer.resultCode);
    return outcome;
  }
  if (beforeRead) beforeRead(outcome.answer);
  outcome.reread = ReadParameterBlock(state);
  HistoryRecord details = HistoryRecord::object();
  if (before && outcome.reread->ok()) details["changes"] = ChangedFields(*before, state.image);
  change.Finish(outcome.answer.status, outcome.answer.resultCode, std::move(details));
  return outcome;
}

}  // namespace vesmer::module
