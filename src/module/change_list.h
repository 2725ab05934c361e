#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "module/history_log.h"
#include "module/weight_test_history.h"

namespace vesmer::module {

// One change as the history holds it: its "about to change" line joined with its outcome.
struct FieldChange {
  std::string field;
  std::string label;  // as the pages name it; records written before labels get it from field
  std::string from;
  std::string to;
};

struct ChangeEntry {
  int line = 0;         // the "about to change" line
  int outcomeLine = 0;  // 0 while the outcome is unknown
  std::string id;
  std::string kind;
  std::string step;  // of a calibration
  std::string time;       // UTC
  std::string localTime;  // with its offset
  std::string user;
  std::string host;
  std::string program;
  std::string address;
  std::optional<int32_t> serial;
  std::string cardVersion;
  // "done", "refused", "failed", or "outcome unknown".
  std::string outcome;
  int resultCode = 0;
  std::string cause;
  // The fields as the card holds them after the change when it was read back, else as they
  // were to change.
  std::vector<FieldChange> changes;
  // Of a change that failed or was refused short of its save: the fields of the chunks the
  // card acknowledged before, which it may hold unsaved beside its old values. Records written
  // before it was kept have none.
  std::vector<FieldChange> acknowledged;
  // The image before the change, in hexadecimal (change_history.h).
  std::string before;
  // A weight test is listed among the changes, though it changes nothing: its phase ("as
  // found", "as left") stands in `step`, its verdict in `outcome`, and its loads here.
  std::optional<RecordedWeightTest> weightTest;

  // The change whose outcome stayed unknown that this one settles, by its id; empty for most.
  std::string settles;
  // The line of the change that settled this one, whose outcome stayed unknown
  // (unfinished_change.h); 0 when none did.
  int settledLine = 0;

  bool OutcomeKnown() const { return outcomeLine != 0; }
  // The card may hold the change, or part of it, without having saved it.
  bool LeftUnfinished() const { return !OutcomeKnown() || !acknowledged.empty(); }
};

inline constexpr const char* kOutcomeUnknown = "outcome unknown";

// The changes and weight tests in the order they began; other lines are passed over.
std::vector<ChangeEntry> CollectChanges(const std::vector<HistoryLine>& lines);

// What indicators count: changes of the set-up (parameters, set points, restores, the factory
// part) and calibrations (steps, dates, restored calibrations), each that the card carried out
// or may have (outcome unknown). Tare and zero are operations and count in neither.
struct ChangeCounters {
  int configurationChanges = 0;
  int calibrations = 0;
};
std::map<int32_t, ChangeCounters> CountChanges(const std::vector<ChangeEntry>& changes);

// The last change of card `serial` if it was left unfinished (ChangeEntry::LeftUnfinished);
// a weight test is no change.
std::optional<ChangeEntry> UnfinishedChange(const std::vector<ChangeEntry>& changes,
                                            int32_t serial);

}  // namespace vesmer::module
