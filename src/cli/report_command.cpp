#include "cli/commands.h"
#include "module/card_report.h"
#include "module/messages.h"
#include "module/report_html.h"
#include "module/file_write.h"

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
  if (const platform::Status written =
          module::WriteWholeFile(run.File(), module::CardReportHtml(content));
      !written.ok()) {
    return report.Fail(kExitUsage, written.text());
  }
  report.Line(module::kReportWrittenTo + run.File());
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
