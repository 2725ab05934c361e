#include "cli/commands.h"
#include "cli/field_values.h"
#include "module/field_text.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/number_format.h"

namespace vesmer::cli {

int RunParams(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  if (const module::CardStatus read = module::ReadParameterBlock(state); !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  for (const module::FieldText& field : module::FieldTexts(state.block, state.weightUnitFactor)) {
    report.Line(field.name + std::string(field.name.size() < 22 ? 22 - field.name.size() : 1, ' ') +
                field.text);
  }
  report.Fields()["unit"] = module::WeightUnitText(state.block.weightUnits != 0);
  report.Fields()["fields"] = FieldValues(state.block, state.weightUnitFactor);
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
