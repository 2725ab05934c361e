#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "module/card.h"
#include "module/run_state.h"

namespace vesmer::module {

// What lastCalType names.
namespace cal_type {
inline constexpr int16_t kHard = 0;
inline constexpr int16_t kY4 = 1;
inline constexpr int16_t kSoft = 2;
inline constexpr int16_t kButton = 3;  // set by the card only
}  // namespace cal_type

enum class CalibrationStep { kY4, kHardLow, kHardSpan, kSoft };

struct StepOutcome {
  CalibrationStep step;
  // Success when the card answered the step's command; otherwise kSpanNotAboveLow, or the
  // status of the write or the transaction that failed.
  CardStatus status = {};
  int16_t resultCode = 0;  // the card's verdict, when it answered
};

// The calibrations of the Calibrate page and their end, Save or Cancel, on the run-wide block.
// Each step first writes the block's changed chunks, so that edits from any page reach the
// card before it calibrates; a calibration command sent makes a calibration pending, which
// Save or Cancel ends.
class CalibrationSteps {
 public:
  // A hard step refused before anything is sent.
  static constexpr int32_t kCauseSpanNotAboveLow = 4;
  static inline const CardStatus kSpanNotAboveLow{platform::Layer::kCard, kCauseSpanNotAboveLow,
                                                  "span weight not above the cal-low weight"};

  explicit CalibrationSteps(RunState& state) : state_(state) {}

  // Nothing pending any more, whatever the card holds: entering the page.
  void Forget();

  // Both hard steps need the span weight above the cal-low weight.
  bool SpanAboveLow() const;

  StepOutcome Y4();
  StepOutcome HardLow();
  StepOutcome HardSpan();
  // The soft calibration from the capacity, typed in the shown unit, and the sensitivity in
  // mV/V, both taken into the block as they are.
  StepOutcome Soft(float typedCapacity, float typedSensitivity);

  // The date record (the block's calYear to calInitials) and then the save command. On
  // failure the calibration stays pending; refused, with nothing sent, when commands go to
  // another address than the one calibrated (Restore too).
  CardStatus SaveCalibration();
  // After SaveCalibration went through: the calibration is no longer pending and the block is
  // read again, and a date record other than the one written fails it (page_writes.h,
  // kCauseOtherValues); none when a remote rack's block is left for the next page entry to read.
  std::optional<CardStatus> ReadAfterSave();

  // Has the card take its old calibration values back.
  CardStatus Restore();
  // After Restore, whatever it gave: nothing pending, and the block read again.
  CardStatus ReadAfterRestore();

  // The weight record as the scale stands between steps, for the operator to see it settle
  // before the next one. None, and nothing sent, while a step, Save, Cancel, any other
  // transaction or a bare frame of the response block is waited for: a timer tick arrives
  // inside their waits, and a read there would hold the step up behind the busy flag or send
  // a frame inside another's wait.
  std::optional<CardStatus> ReadWeightBetweenSteps();

  // A step, Save or Cancel is talking to the card.
  bool running() const { return running_; }

  // A calibration command has run and was neither saved nor cancelled.
  bool pending() const { return pending_; }
  // The last span step did not go through and no step went through since: the card holds the
  // low step's zero under the old slope, which Save must not keep.
  bool halfHard() const { return halfHard_; }

 private:
  StepOutcome Step(CalibrationStep step);
  // The refusal of a save or restore while commands go elsewhere than calibratedAt_.
  std::optional<CardStatus> Elsewhere() const;
  // Marks the card as taken by this object for the life of the returned guard.
  class Running;

  RunState& state_;
  // The date record SaveCalibration sent, to compare with what the card holds after it.
  std::array<uint8_t, kCalDateSize> writtenDate_{};
  bool running_ = false;
  bool pending_ = false;
  bool halfHard_ = false;
  // Where the last step's command went.
  CardAddress calibratedAt_;
};

}  // namespace vesmer::module
