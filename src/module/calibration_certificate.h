#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/certificate_identity.h"
#include "module/change_list.h"
#include "module/history_log.h"
#include "module/parameter_block.h"
#include "module/run_state.h"
#include "module/weight_test_history.h"
#include "platform/clock.h"

namespace vesmer::module {

// What a calibration certificate holds: the card as it answers now, and from the change history
// the test before its calibration, the calibration, and the test after it.
struct CalibrationCertificate {
  platform::Clock::WallTime when{};
  CertificateIdentity identity;
  int32_t serialNumber = 0;
  std::string version;
  std::string connection;
  ParameterBlock block;  // the calibration's type, date and initials as the card holds them
  std::optional<RecordedWeightTest> asFound;
  std::optional<RecordedWeightTest> asLeft;
  // The calibration steps the card carried out after the as-found test (and before the
  // as-left one), and the last date and initials recorded among them.
  std::vector<ChangeEntry> calibrationSteps;
  std::optional<ChangeEntry> calibrationDate;
  std::string historyHead;
  std::string historyProblem;  // the chain's first break, or why the log could not be read
};

// Takes the card's tests and calibration from the history's lines: the last as-left test, the
// last as-found test before it (the last one of all when there is no as-left test), and the
// steps and date between them.
void TakeFromHistory(const std::vector<HistoryLine>& lines, CalibrationCertificate& certificate);

// Reads the parameter block, the version and the serial number, then the history. A
// transaction that fails ends it with that status; a run without a history fails, since a
// certificate without its tests proves nothing.
CardStatus GatherCertificate(RunState& state, platform::Clock::WallTime when,
                             CalibrationCertificate& certificate);

// The certificate as one HTML document that stands alone; every text is escaped.
std::string CertificateHtml(const CalibrationCertificate& certificate);

inline constexpr const char* kCertificateTitle = "QM-4410 calibration certificate";

}  // namespace vesmer::module
