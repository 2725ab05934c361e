#include "cli/commands.h"
#include "module/backup_transfers.h"
#include "module/block_transfers.h"
#include "module/messages.h"
#include "module/page_writes.h"
#include "module/parameter_backup.h"
#include "module/parameter_file.h"
#include "module/file_write.h"
#include "vesmer_version.h"

namespace vesmer::cli {
namespace {

using module::FieldDifference;
using module::ParameterImage;

std::string WithUnit(const std::string& value, const std::string& unit) {
  return unit.empty() ? value : value + " " + unit;
}

Json DifferenceJson(const FieldDifference& difference) {
  return {{"field", difference.name},
          {"label", difference.label},
          {"card", difference.card},
          {"file", difference.file},
          {"unit", difference.unit}};
}

}  // namespace

int RunBackup(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::BackupOrigin origin;
  if (const module::CardStatus read =
          module::ReadCardBackup(run.state, run.timers.clock().WallNow(), kProgramVersion, origin);
      !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  report.Fields()["file"] = run.File();
  report.Fields()["serialNumber"] = origin.serialNumber;
  if (const platform::Status written =
          module::WriteWholeFile(run.File(), module::BackupText(run.state.image, origin));
      !written.ok()) {
    return report.Fail(kExitUsage, written.text());
  }
  report.Line(module::kImageSavedTo + run.File());
  return report.Finish(kExitOk);
}

int RunCompare(CliRun& run) {
  Reporter report = run.MakeReporter();
  if (const module::CardStatus read = module::ReadParameterBlock(run.state); !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  const std::vector<FieldDifference> differences =
      module::CompareWithBackup(run.state.image, run.backup->image);
  Json list = Json::array();
  for (const FieldDifference& difference : differences) {
    report.Line(difference.label + ": card " + WithUnit(difference.card, difference.unit) +
                ", file " + WithUnit(difference.file, difference.unit));
    list.push_back(DifferenceJson(difference));
  }
  if (differences.empty()) report.Line("No differences");
  report.Fields()["differences"] = list;
  return report.Finish(kExitOk);
}

int RunCompareFiles(const std::string& first, const std::string& second, bool json,
                    std::ostream& out, std::ostream& err) {
  const platform::Result<module::ParsedBackup> files[] = {module::ReadParameterFile(first),
                                                          module::ReadParameterFile(second)};
  for (const platform::Result<module::ParsedBackup>& file : files) {
    if (!file.ok()) {
      err << "vesmer-cli: " << file.status().text() << "\n";
      return kExitUsage;
    }
  }
  Reporter report(out, json, "compare");
  const std::vector<FieldDifference> differences =
      module::CompareParameterFiles(files[0]->image, files[1]->image);
  Json list = Json::array();
  for (const FieldDifference& d : differences) {
    report.Line(d.label + ": " + first + " " + WithUnit(d.card, d.unit) + ", " + second + " " +
                WithUnit(d.file, d.unit));
    list.push_back({{"field", d.name},
                    {"label", d.label},
                    {"first", d.card},
                    {"second", d.file},
                    {"unit", d.unit}});
  }
  if (differences.empty()) report.Line("No differences");
  report.Fields()["files"] = {first, second};
  report.Fields()["differences"] = list;
  return report.Finish(kExitOk);
}

namespace {

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
  return text;
}

}  // namespace

int RunRestore(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::RunState& state = run.state;
  // What is written rests on what was read: no other program's restore comes between them.
  const module::MailboxHold hold = state.card.HoldMailbox();
  if (!hold.ok()) return report.Fail(FailureExit(hold.status()), module::kCommunicationFailure);
  const module::ParsedBackup& backup = *run.backup;
  module::RestorePlan plan;
  if (const module::CardStatus read =
          module::PlanRestore(state, backup, run.options.withCalibration, plan);
      !read.ok()) {
    return report.Fail(FailureExit(read), module::kCommunicationFailure);
  }
  if (!backup.origin) report.Line(run.File() + " names no card: its card is not checked");
  if (plan.otherCard && !run.options.otherCard) {
    return report.Fail(kExitUsage, run.File() + " is a backup of card " +
                                       std::to_string(backup.origin->serialNumber) +
                                       ", not of this card (" + std::to_string(plan.cardSerial) +
                                       "): restore it with --other-card");
  }
  Json list = Json::array();
  for (const FieldDifference& change : plan.changes) {
    report.Line(change.label + ": " + WithUnit(change.card, change.unit) + " -> " +
                WithUnit(change.file, change.unit));
    list.push_back({{"field", change.name},
                    {"label", change.label},
                    {"from", WithUnit(change.card, change.unit)},
                    {"to", WithUnit(change.file, change.unit)}});
  }
  report.Fields()["changes"] = list;
  if (plan.otherCard) {
    Json kept = Json::array();
    for (const std::string& name : plan.keptCardOwn) kept.push_back({{"field", name}});
    report.Fields()["otherCard"] = true;
    report.Fields()["keptCalibration"] = kept;
    if (!plan.keptCardOwn.empty()) {
      report.Line(
          "Left as the card holds them (its own calibration; --with-calibration "
          "restores them): " +
          Listed(plan.keptCardOwn));
    }
  }
  report.Fields()["dryRun"] = run.options.dryRun;
  if (plan.changes.empty()) report.Line("No changes");
  if (run.options.dryRun) return report.Finish(kExitOk);

  module::WireToMemory(plan.target, state.block);
  if (const module::CardStatus saved =
          module::SaveParameterBlock(state, module::change_kind::kRestore);
      !saved.ok()) {
    return report.Fail(FailureExit(saved), module::SaveMessage(saved));
  }
  report.Message(module::kParametersSaved);
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
