#include "cli/commands.h"
#include "module/cause_help.h"

namespace vesmer::cli {

int RunExplain(const std::string& cause, bool json, std::ostream& out, std::ostream& err) {
  const module::CauseHelp* help = module::FindCauseHelp(cause);
  if (!help) {
    err << "vesmer-cli: no troubleshooting entry for " << cause
        << "; give the cause as its line shows it, or its layer and code\n";
    return kExitUsage;
  }
  Reporter report(out, json, "explain");
  report.Line(module::CauseHelpText(*help));
  Json& fields = report.Fields();
  fields["cause"] = cause;
  fields["layer"] = platform::LayerName(help->layer);
  fields["meaning"] = help->meaning;
  fields["check"] = help->check;
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
