#include "cli/commands.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/scale_commands.h"
#include "module/scale_messages.h"

namespace vesmer::cli {
namespace {

using MessageRule = std::string (*)(const module::CardStatus&, int16_t);

// Sends a tare or a zero (neither takes a start or data) and words its outcome as the
// live-weight page does; a success re-reads the block to show the new tare weight.
int RunScaleCommand(CliRun& run, uint16_t code, MessageRule message) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  const module::ScaleCommandOutcome outcome = module::RunScaleCommand(state, code);
  const module::CardAnswer& answer = outcome.answer;
  const int16_t resultCode = answer.resultCode;
  report.Message(message(answer.status, resultCode));
  if (!answer.Answered()) return report.Finish(kExitCommunicationFailure);
  report.Fields()["resultCode"] = resultCode;
  if (resultCode != module::result::kDone) {
    report.Line("result code " + std::to_string(resultCode));
    return report.Finish(kExitRefused);
  }
  // As on the page, a failed re-read is not reported; only the tare weight is left out.
  if (outcome.reread && outcome.reread->ok()) {
    const bool kilograms = state.block.weightUnits != 0;
    const float tare = state.block.tareWeight * state.weightUnitFactor;
    report.Line("Tare Weight  " + module::WeightText(tare, kilograms));
    report.Fields()["unit"] = module::WeightUnitText(kilograms);
    report.Fields()["tareWeight"] = JsonNumber(tare);
  }
  return report.Finish(kExitOk);
}

}  // namespace

int RunTare(CliRun& run) { return RunScaleCommand(run, module::command::kTare, module::TareMessage); }

int RunZero(CliRun& run) { return RunScaleCommand(run, module::command::kZero, module::ZeroMessage); }

}  // namespace vesmer::cli
