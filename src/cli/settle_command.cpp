/*
 * Finds the change that was begun on the card but has no known outcome, shows it, and settles it
 * by saving or rolling back. Finding none is a success with "settled" false. The change's details
 * go into the report before the settling, so a failure still tells which change it concerned.
 */
#include <optional>
#include <string>

#include "cli/commands.h"
#include "module/messages.h"
#include "module/page_writes.h"
#include "module/unfinished_change.h"

namespace vesmer::cli {

int RunSettle(CliRun& run) {
  Reporter report = run.MakeReporter();
  // Needs a second command word; any word other than "roll-back" means saving.
  const bool rollBack = run.options.words[1] == "roll-back";
  platform::Status unreadable;
  const std::optional<module::ChangeEntry> change =
      module::FindUnfinishedChange(run.state, &unreadable);
  // Tested before `change`, so that a failed look-up is not reported as a card with nothing
  // unfinished.
  if (!unreadable.ok()) return report.Fail(kExitUsage, "settle: " + unreadable.text());
  Json& fields = report.Fields();
  if (!change) {
    fields["settled"] = false;
    report.Line("The card has no unfinished change: nothing written.");
    return report.Finish(kExitOk);
  }
  fields["line"] = change->line;
  fields["kind"] = change->kind;
  fields["time"] = change->time;
  fields["user"] = change->user;
  fields["host"] = change->host;
  fields["program"] = change->program;
  report.Line("line " + std::to_string(change->line) + ": " + change->kind + " begun " +
              change->localTime + " by " + change->user + "@" + change->host + " with " +
              change->program + ", outcome unknown");
  const module::CardStatus settled = module::SettleUnfinishedChange(
      run.state, *change, rollBack ? module::Settlement::kRollBack : module::Settlement::kSaveAsHeld);
  if (!settled.ok()) {
    fields["settled"] = false;
    // This cause is a matter of usage, not of the transfer. The layer is compared as well, because
    // the same code from another layer is a different failure.
    if (settled.layer() == platform::Layer::kCard && settled.code() == module::kCauseNotUnfinished) {
      return report.Fail(kExitUsage, "settle: " + settled.text());
    }
    return report.Fail(FailureExit(settled), module::SaveMessage(settled));
  }
  fields["settled"] = true;
  fields["action"] = rollBack ? "roll-back" : "save";
  report.Line(rollBack ? module::kChangeRolledBack : module::kChangeSaved);
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
