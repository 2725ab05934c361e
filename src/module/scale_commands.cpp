#include "module/scale_commands.h"

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/command_catalogue.h"

namespace vesmer::module {

ScaleCommandOutcome RunScaleCommand(RunState& state, uint16_t code,
                                    const std::function<void(const CardAnswer&)>& beforeRead) {
  ScaleCommandOutcome outcome;
  const ParameterImage before = state.image;
  CardChange change(state, code == command::kTare ? change_kind::kTare : change_kind::kZero);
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
  if (outcome.reread->ok()) details["changes"] = ChangedFields(before, state.image);
  change.Finish(outcome.answer.status, outcome.answer.resultCode, std::move(details));
  return outcome;
}

}  // namespace vesmer::module
