#include "module/backup_transfers.h"

#include "module/block_transfers.h"
#include "module/card_report.h"
#include "module/weight_trend.h"

namespace vesmer::module {

CardStatus ReadCardBackup(RunState& state, platform::Clock::WallTime when,
                          const std::string& program, BackupOrigin& origin) {
  if (CardStatus r = ReadParameterBlock(state); !r.ok()) return r;
  if (CardStatus r = ReadVersion(state); !r.ok()) return r;
  state.versionRead = true;
  const CardAnswer serial = ReadSerialNumber(state);
  if (!serial.Answered()) return serial.status;
  origin = {IsoLocalTime(when), program, ConnectionText(state), serial.Int32(0), state.versionText};
  return {};
}

CardStatus PlanRestore(RunState& state, const ParsedBackup& backup, bool withCardOwnFields,
                       RestorePlan& plan) {
  if (CardStatus r = ReadParameterBlock(state); !r.ok()) return r;
  const CardAnswer serial = ReadSerialNumber(state);
  if (!serial.Answered()) return serial.status;
  plan = {};
  plan.cardSerial = serial.Int32(0);
  plan.otherCard = backup.origin && backup.origin->serialNumber != plan.cardSerial;
  const bool cardOwn = withCardOwnFields || !plan.otherCard;
  plan.target = RestoredImage(state.image, backup.image, cardOwn);
  plan.changes = CompareWithBackup(state.image, plan.target);
  if (!cardOwn) {
    const ParameterImage everything = RestoredImage(state.image, backup.image, true);
    for (const std::string& name : DifferingFieldNames(plan.target, everything, kRestoredBytes)) {
      plan.keptCardOwn.push_back(name);
    }
  }
  return {};
}

}  // namespace vesmer::module
