/*
 * Turns raw history lines into a list of changes and answers questions about it. CollectChanges
 * makes one pass, adding an entry for each opening line and filling in the rest when an outcome
 * line with the same id follows. Weight tests enter the same list, complete from a single line.
 * CountChanges and UnfinishedChange work on that list alone and depend on its order and on the
 * outcome fields set there.
 */
#include "module/change_list.h"

#include <utility>

#include "module/change_history.h"
#include "module/field_labels.h"

namespace vesmer::module {
namespace {

std::string Text(const HistoryRecord& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

std::vector<FieldChange> Changes(const HistoryRecord& record, const char* key) {
  std::vector<FieldChange> changes;
  const auto found = record.find(key);
  if (found == record.end() || !found->is_array()) return changes;
  for (const HistoryRecord& change : *found) {
    if (!change.is_object()) continue;
    std::string field = Text(change, "field");
    std::string label = Text(change, "label");
    // The label is looked up while `field` still holds its text; the move below empties it.
    if (label.empty()) label = FieldLabel(field);
    changes.push_back(
        {std::move(field), std::move(label), Text(change, "from"), Text(change, "to")});
  }
  return changes;
}

// kUnfinishedSaved is in neither this list nor the next, so the line that settles a change by
// saving adds no count of its own.
bool IsConfiguration(const std::string& kind) {
  return kind == change_kind::kParameters || kind == change_kind::kRestore ||
         kind == change_kind::kFactory || kind == change_kind::kUnfinishedRolledBack;
}

bool IsCalibration(const std::string& kind) {
  return kind == change_kind::kCalibration || kind == change_kind::kCalibrationDate ||
         kind == change_kind::kCalibrationRestore || kind == change_kind::kFactoryRun;
}

}  // namespace

std::vector<ChangeEntry> CollectChanges(const std::vector<HistoryLine>& lines) {
  std::vector<ChangeEntry> changes;
  // Holds positions, not pointers, because the vector moves its entries as it grows.
  std::map<std::string, size_t> byId;
  for (const HistoryLine& line : lines) {
    const HistoryRecord& record = line.record;
    if (!record.is_object()) continue;
    if (std::optional<RecordedWeightTest> test = ReadWeightTest(line)) {
      ChangeEntry entry;
      // Setting both lines to the same number makes OutcomeKnown true, so a test never looks
      // unfinished.
      entry.line = entry.outcomeLine = line.number;
      entry.kind = kWeightTestKind;
      entry.step = test->phase;
      entry.time = test->time;
      entry.localTime = test->localTime;
      entry.user = test->user;
      entry.host = test->host;
      entry.program = Text(record, "program");
      entry.address = Text(record, "address");
      entry.serial = test->serial;
      entry.cardVersion = Text(record, "cardVersion");
      entry.outcome = test->verdict;
      entry.weightTest = std::move(test);
      changes.push_back(std::move(entry));
      continue;
    }
    const std::string id = Text(record, "change");
    const std::string phase = Text(record, "phase");
    // Keeps the empty id out of byId, which the lookup of `settles` below relies on.
    if (id.empty()) continue;
    if (phase == "about to change") {
      ChangeEntry entry;
      entry.line = line.number;
      entry.id = id;
      entry.kind = Text(record, "kind");
      entry.step = Text(record, "step");
      entry.time = Text(record, "time");
      entry.localTime = Text(record, "localTime");
      entry.user = Text(record, "user");
      entry.host = Text(record, "host");
      entry.program = Text(record, "program");
      entry.address = Text(record, "address");
      // The serial number is null when the card did not answer; the entry then has none, and both
      // the counters and the search for an unfinished change pass it over.
      if (const auto serial = record.find("serial");
          serial != record.end() && serial->is_number_integer()) {
        entry.serial = serial->get<int32_t>();
      }
      entry.cardVersion = Text(record, "cardVersion");
      entry.outcome = kOutcomeUnknown;
      entry.changes = Changes(record, "changes");
      entry.before = Text(record, "before");
      entry.settles = Text(record, "settles");
      // The size before push_back is the position the entry is about to take.
      byId[id] = changes.size();
      changes.push_back(std::move(entry));
    } else if (phase == "outcome") {
      const auto found = byId.find(id);
      if (found == byId.end()) continue;
      ChangeEntry& entry = changes[found->second];
      entry.outcomeLine = line.number;
      entry.outcome = Text(record, "outcome");
      if (const auto code = record.find("resultCode");
          code != record.end() && code->is_number_integer()) {
        entry.resultCode = code->get<int>();
      }
      entry.cause = Text(record, "cause");
      entry.acknowledged = Changes(record, "acknowledged");
      if (const auto settled = byId.find(entry.settles);
          settled != byId.end() && entry.outcome == "done") {
        changes[settled->second].settledLine = entry.line;
      }
      // Fields read back from the card win over those listed with the outcome; with neither, the
      // planned fields from the opening line stay.
      if (record.contains("held")) {
        entry.changes = Changes(record, "held");
      } else if (record.contains("changes")) {
        entry.changes = Changes(record, "changes");
      }
    }
  }
  return changes;
}

std::map<int32_t, ChangeCounters> CountChanges(const std::vector<ChangeEntry>& changes) {
  std::map<int32_t, ChangeCounters> counters;
  for (const ChangeEntry& change : changes) {
    if (!change.serial) continue;
    // Passes over known outcomes other than "done"; an unknown one goes on to be counted.
    if (change.outcome != "done" && change.OutcomeKnown()) continue;
    // Creates the entry even if neither counter rises, so a card with only a completed tare
    // appears with two zeros.
    ChangeCounters& counter = counters[*change.serial];
    if (IsConfiguration(change.kind)) ++counter.configurationChanges;
    if (IsCalibration(change.kind)) ++counter.calibrations;
  }
  return counters;
}

std::optional<ChangeEntry> UnfinishedChange(const std::vector<ChangeEntry>& changes,
                                            int32_t serial) {
  // The newest change of this card decides alone: if it finished, older unfinished ones are not
  // reported.
  for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
    if (it->serial != serial || it->weightTest) continue;
    if (!it->LeftUnfinished()) return std::nullopt;
    return *it;
  }
  return std::nullopt;
}

}  // namespace vesmer::module
