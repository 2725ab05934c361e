#include "cli/commands.h"
#include "module/card_report.h"
#include "module/messages.h"
#include "module/report_html.h"
#include "settings/atomic_file_write.h"

namespace vesmer::cli {

int RunReport(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::CardReport content;
  if (const module::CardStatus gathered =
          module::GatherCardReport(run.state, run.timers.clock().WallNow(), content);
      !gathered.ok()) {
    return report.Fail(FailureExit(gathered), module::kCommunicationFailure);
  }
  report.Fields()["file"] = run.File();
  if (!settings::WriteFileAtomically(run.File(), module::CardReportHtml(content))) {
    return report.Fail(kExitUsage, module::kCannotWrite + run.File());
  }
  report.Line(module::kReportWrittenTo + run.File());
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
