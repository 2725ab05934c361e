#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/card.h"
#include "module/history_log.h"
#include "module/parameter_block.h"
#include "module/run_state.h"

namespace vesmer::module {

// The kinds of change the history records.
namespace change_kind {
inline constexpr const char* kParameters = "parameters";
inline constexpr const char* kRestore = "restore";
inline constexpr const char* kFactory = "factory";
inline constexpr const char* kCalibration = "calibration";
inline constexpr const char* kCalibrationDate = "calibration date";
inline constexpr const char* kCalibrationRestore = "calibration restore";
inline constexpr const char* kFactoryRun = "factory run";
inline constexpr const char* kTare = "tare";
inline constexpr const char* kZero = "zero";
// The settling of a change whose outcome stayed unknown (unfinished_change.h).
inline constexpr const char* kUnfinishedSaved = "unfinished change saved";
inline constexpr const char* kUnfinishedRolledBack = "unfinished change rolled back";
}  // namespace change_kind

// How a change recorded its end.
namespace change_outcome {
inline constexpr const char* kDone = "done";
inline constexpr const char* kFailed = "failed";
inline constexpr const char* kRefused = "refused";
}  // namespace change_outcome

// The fields in which `before` and `after` differ over their first `end` bytes, each by the
// name its page shows and its name in the parameter block, with its old and new value in the
// card's weight unit: an array of {"field", "param", "from", "to"}.
HistoryRecord ChangedFields(const ParameterImage& before, const ParameterImage& after,
                            size_t end = kParameterImageSize);

// One change of the card, recorded in two lines: "about to change" before the first frame goes
// out, with the image as it was and `details`, and its outcome after it. A run without a
// history (state.history unset) records nothing. Should the first line fail to reach the disk
// the change is refused, nothing is sent, and the failure says why; a crash between the two
// lines leaves the change's outcome unknown in the log.
class CardChange {
 public:
  CardChange(RunState& state, std::string kind, HistoryRecord details = HistoryRecord::object());
  ~CardChange();
  CardChange(const CardChange&) = delete;
  CardChange& operator=(const CardChange&) = delete;

  // Success when the change may go out.
  const CardStatus& opened() const { return opened_; }

  // Records the outcome: the transaction's status and, when it answered, the card's result
  // code; `details` adds to it (the fields as they turned out). A change dropped unfinished is
  // recorded as ended by nothing the card said.
  void Finish(const CardStatus& status, int16_t resultCode = 0,
              HistoryRecord details = HistoryRecord::object());

 private:
  RunState& state_;
  std::string kind_;
  std::string id_;
  HistoryRecord context_;
  CardStatus opened_;
  bool recording_ = false;
};

// The parts of a record every line of one change carries: when (UTC and local), who (user,
// host, program), over which connection, and the card (serial number and version, read from
// it the first time a change goes to its address; null while it does not answer).
HistoryRecord ChangeContext(RunState& state);

// The image as 360 hexadecimal digits in wire order: the "before" a record keeps.
std::string ImageHex(const ParameterImage& image);
bool ImageFromHex(const std::string& hex, ParameterImage& image);

}  // namespace vesmer::module
