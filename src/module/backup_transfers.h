#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/parameter_backup.h"
#include "module/run_state.h"
#include "platform/clock.h"

namespace vesmer::module {

// Reads what a backup of the card holds: the whole block, the card's version and its serial
// number; `origin` takes them with the time, the program's version and the connection.
CardStatus ReadCardBackup(RunState& state, platform::Clock::WallTime when,
                          const std::string& program, BackupOrigin& origin);

// What a restore of a backup will write, planned against the card as it is now.
struct RestorePlan {
  ParameterImage target{};               // what the card is to hold
  std::vector<FieldDifference> changes;  // the fields that change
  // The file names another serial number than the card's (a file of the first format names
  // none, and counts as the card's own).
  bool otherCard = false;
  int32_t cardSerial = 0;
  // Fields of CardOwnFields in which the file differs, left as the card holds them.
  std::vector<std::string> keptCardOwn;
};

// Reads the block and the card's serial number and plans the restore of `backup`; the card's
// own fields come from another card's file only `withCardOwnFields`.
CardStatus PlanRestore(RunState& state, const ParsedBackup& backup, bool withCardOwnFields,
                       RestorePlan& plan);

}  // namespace vesmer::module
