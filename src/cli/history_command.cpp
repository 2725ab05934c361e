#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "module/change_list.h"
#include "module/history_log.h"
#include "module/unfinished_change.h"
#include "settings/config_location.h"

namespace vesmer::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string ChainText(const module::HistoryCheck& check) {
  if (!check.whole()) {
    return "line " + std::to_string(check.brokenLine) + " breaks the chain: " + check.problem;
  }
  return "chain whole, " + Plural(check.lines, "line", "lines") +
         (check.head.empty() ? "" : ", head " + check.head);
}

Json FieldsJson(const std::vector<module::FieldChange>& changes) {
  Json fields = Json::array();
  for (const module::FieldChange& field : changes) {
    fields.push_back(
        {{"field", field.field}, {"label", field.label}, {"from", field.from}, {"to", field.to}});
  }
  return fields;
}

Json ChangeJson(const module::ChangeEntry& change) {
  Json entry{{"line", change.line},
             {"kind", change.kind},
             {"time", change.time},
             {"localTime", change.localTime},
             {"user", change.user},
             {"host", change.host},
             {"program", change.program},
             {"address", change.address},
             {"serial", change.serial ? Json(*change.serial) : Json()},
             {"cardVersion", change.cardVersion},
             {"outcome", change.outcome},
             {"resultCode", change.resultCode},
             {"changes", FieldsJson(change.changes)}};
  if (!change.step.empty()) entry["step"] = change.step;
  if (!change.cause.empty()) entry["cause"] = change.cause;
  if (change.settledLine != 0) entry["settledLine"] = change.settledLine;
  if (!change.acknowledged.empty()) entry["acknowledged"] = FieldsJson(change.acknowledged);
  if (const auto& test = change.weightTest) {
    Json loads = Json::array();
    for (const module::RecordedStep& step : test->steps) {
      loads.push_back({{"step", module::RecordedStepName(step).English()},
                       {"load", step.load},
                       {"reading", step.reading},
                       {"error", step.error},
                       {"mpe", step.mpe ? Json(*step.mpe) : Json()},
                       {"pass", step.pass}});
    }
    entry["unit"] = test->unit;
    entry["verdict"] = test->verdict;
    entry["loads"] = loads;
  }
  return entry;
}

void WriteChangeText(std::ostream& out, const module::ChangeEntry& change) {
  out << "line " << change.line << "  " << change.time << " (" << change.localTime << ")  "
      << change.kind << (change.step.empty() ? "" : " " + change.step) << "  card "
      << (change.serial ? std::to_string(*change.serial) : "serial unknown") << "  "
      << change.outcome;
  if (change.OutcomeKnown() && change.resultCode != 0) out << " (result code " << change.resultCode << ")";
  if (change.settledLine != 0) out << ", settled at line " << change.settledLine;
  out << "\n    " << change.user << "@" << change.host << ", " << change.program << ", "
      << change.address << (change.cardVersion.empty() ? "" : ", " + change.cardVersion) << "\n";
  if (!change.cause.empty()) out << "    " << change.cause << "\n";
  for (const module::FieldChange& field : change.changes) {
    out << "    " << field.label << ": " << field.from << " -> " << field.to << "\n";
  }
  if (!change.acknowledged.empty()) {
    out << "    the card took before it ended:";
    for (size_t i = 0; i < change.acknowledged.size(); ++i) {
      out << (i ? ", " : " ") << change.acknowledged[i].label;
    }
    out << "\n";
  }
  if (const auto& test = change.weightTest) {
    for (const module::RecordedStep& step : test->steps) {
      out << "    " << module::RecordedStepText(step, test->unit).English() << "\n";
    }
  }
}

}  // namespace

int RunHistory(CliRun& run) {
  const module::HistoryLog log(settings::HistoryFilePath());
  std::vector<module::HistoryLine> lines;
  if (const platform::Status read = log.Read(lines); !read.ok()) {
    run.err << "vesmer-cli: " << read.text() << "\n";
    return kExitUsage;
  }
  const module::HistoryCheck check = module::VerifyHistory(lines);
  int exitCode = kExitOk;
  if (run.options.verify && !check.whole()) exitCode = kExitCommunicationFailure;
  int headLine = 0;
  if (run.options.head) {
    headLine = module::LineWithHead(lines, *run.options.head);
    if (headLine == 0) exitCode = kExitCommunicationFailure;
  }
  std::vector<module::ChangeEntry> changes = module::CollectChanges(lines);
  const auto counters = module::CountChanges(changes);
  if (run.options.unfinished) changes = module::UnfinishedChanges(changes);
  if (run.options.cardSerial) {
    std::erase_if(changes, [&](const module::ChangeEntry& c) { return c.serial != run.options.cardSerial; });
  }

  if (run.options.json) {
    Json out{{"command", "history"}, {"file", log.path()}, {"whole", check.whole()},
             {"lines", check.lines}, {"head", check.head}};
    if (!check.whole()) {
      out["brokenLine"] = check.brokenLine;
      out["problem"] = check.problem;
    }
    out["tornLines"] = check.tornLines;
    if (run.options.head) out["headLine"] = headLine;
    Json counts = Json::array();
    for (const auto& [serial, counter] : counters) {
      if (run.options.cardSerial && serial != *run.options.cardSerial) continue;
      counts.push_back({{"serial", serial},
                        {"configurationChanges", counter.configurationChanges},
                        {"calibrations", counter.calibrations}});
    }
    out["counters"] = counts;
    if (!run.options.verify && !run.options.head) {
      Json list = Json::array();
      for (const module::ChangeEntry& change : changes) list.push_back(ChangeJson(change));
      out["changes"] = list;
    }
    run.out << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return exitCode;
  }

  run.out << log.path() << ": " << ChainText(check) << "\n";
  for (const int torn : check.tornLines) {
    run.out << "line " << torn << " was cut short by a writer that stopped mid-line\n";
  }
  if (run.options.head) {
    if (headLine != 0) {
      run.out << "line " << headLine << " holds " << *run.options.head << " unchanged\n";
    } else {
      run.out << "no unchanged line of the log has the hash " << *run.options.head << "\n";
    }
  }
  if (run.options.verify || run.options.head) return exitCode;
  for (const auto& [serial, counter] : counters) {
    if (run.options.cardSerial && serial != *run.options.cardSerial) continue;
    run.out << "card " << serial << ": "
            << Plural(counter.configurationChanges, "configuration change", "configuration changes")
            << ", " << Plural(counter.calibrations, "calibration", "calibrations") << "\n";
  }
  for (const module::ChangeEntry& change : changes) WriteChangeText(run.out, change);
  return exitCode;
}

}  // namespace vesmer::cli
