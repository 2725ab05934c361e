#include "module/calibration_steps.h"

#include <algorithm>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/command_catalogue.h"
#include "module/page_writes.h"
#include "module/parameter_block.h"
#include "module/run_state_link.h"

namespace vesmer::module {
namespace {

bool IsHard(CalibrationStep step) {
  return step == CalibrationStep::kHardLow || step == CalibrationStep::kHardSpan;
}

uint16_t CommandOf(CalibrationStep step) {
  switch (step) {
    case CalibrationStep::kY4: return command::kCalibrateY4;
    case CalibrationStep::kHardLow: return command::kCalibrateLow;
    case CalibrationStep::kHardSpan: return command::kCalibrateSpan;
    case CalibrationStep::kSoft: return command::kSoftCalibration;
  }
  return 0;
}

const char* StepName(CalibrationStep step) {
  switch (step) {
    case CalibrationStep::kY4: return "Y4";
    case CalibrationStep::kHardLow: return "hard, low";
    case CalibrationStep::kHardSpan: return "hard, span";
    case CalibrationStep::kSoft: return "soft";
  }
  return "";
}

// The block as it would be sent, in wire order.
ParameterImage WireOf(const ParameterBlock& block) {
  ParameterImage image{};
  MemoryToWire(block, image);
  return image;
}

int16_t CalTypeOf(CalibrationStep step) {
  switch (step) {
    case CalibrationStep::kY4: return cal_type::kY4;
    case CalibrationStep::kSoft: return cal_type::kSoft;
    default: return cal_type::kHard;
  }
}

}  // namespace

class CalibrationSteps::Running {
 public:
  explicit Running(bool& running) : running_(running) { running_ = true; }
  ~Running() { running_ = false; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  bool& running_;
};

void CalibrationSteps::Forget() {
  pending_ = false;
  halfHard_ = false;
}

bool CalibrationSteps::SpanAboveLow() const {
  return state_.block.calLowWeight < state_.block.spanWeight;
}

StepOutcome CalibrationSteps::Y4() { return Step(CalibrationStep::kY4); }

StepOutcome CalibrationSteps::HardLow() { return Step(CalibrationStep::kHardLow); }

StepOutcome CalibrationSteps::HardSpan() { return Step(CalibrationStep::kHardSpan); }

StepOutcome CalibrationSteps::Soft(float typedCapacity, float typedSensitivity) {
  state_.block.capacity = typedCapacity / state_.weightUnitFactor;
  state_.block.sensitivity = typedSensitivity;
  return Step(CalibrationStep::kSoft);
}

std::optional<CardStatus> CalibrationSteps::ReadWeightBetweenSteps() {
  if (running_ || state_.Busy() || state_.WaitOpen()) return std::nullopt;
  return ReadWeightRecord(state_);
}

StepOutcome CalibrationSteps::Step(CalibrationStep step) {
  if (IsHard(step) && !SpanAboveLow()) return {step, kSpanNotAboveLow};
  const Running running(running_);
  const ParameterImage before = state_.image;
  CardChange change(state_, change_kind::kCalibration,
                    {{"step", StepName(step)},
                     {"changes", ChangedFields(before, WireOf(state_.block),
                                               kParameterImageSize - kPageWriteTail)}});
  if (!change.opened().ok()) return {step, change.opened()};
  if (CardStatus written = WritePageChanges(state_); !written.ok()) {
    change.Finish(written);
    return {step, written};
  }
  // A hard step is pending from here on, even when its command then fails to reach the card.
  if (IsHard(step)) pending_ = true;
  calibratedAt_ = AddressInUse(LinkOf(state_));
  const CardAnswer answer = state_.card.Run({.code = CommandOf(step)});
  // A span step that did not go through leaves the low step's zero under the old slope; any
  // step the card then carries out replaces that half calibration.
  if (step == CalibrationStep::kHardSpan) {
    halfHard_ = !answer.Done();
  } else if (answer.Done()) {
    halfHard_ = false;
  }
  if (!answer.Answered()) {
    // The card may have carried the step out with its answer lost: its calibration words are
    // then unknown here, so the block is not written back until a read comes whole.
    state_.parameterReadFailed = true;
    change.Finish(answer.status);
    return {step, answer.status};
  }

  // The card has changed its calibration words (zero counts, count weight) in its image; the
  // block takes them before anything is written again, or the next write would send the old
  // ones back. Every edit reached the card with the write above, so the read loses none; a
  // read that fails bars the next write.
  HistoryRecord details = HistoryRecord::object();
  if (ReadParameterBlock(state_).ok()) details["held"] = ChangedFields(before, state_.image);
  change.Finish(answer.status, answer.resultCode, std::move(details));
  pending_ = true;
  if (answer.resultCode == result::kDone) state_.block.lastCalType = CalTypeOf(step);
  return {step, {}, answer.resultCode};
}

// Only the date and initials just entered go out, none of the values held from the card: the
// write needs no whole read behind it.
CardStatus CalibrationSteps::SaveCalibration() {
  if (std::optional<CardStatus> elsewhere = Elsewhere()) return *elsewhere;
  const Running running(running_);
  ParameterImage work{};
  MemoryToWire(state_.block, work);
  CardCommand date{.code = command::kWriteParameters,
                   .start = static_cast<uint16_t>(kCalDateOffset),
                   .length = static_cast<uint16_t>(kCalDateSize),
                   .rule = AnswerRule::ResultOnly()};
  std::copy_n(work.begin() + kCalDateOffset, kCalDateSize, date.data.begin());
  std::copy_n(work.begin() + kCalDateOffset, kCalDateSize, writtenDate_.begin());
  ParameterImage dated = state_.image;
  std::ranges::copy(writtenDate_, dated.begin() + kCalDateOffset);
  CardChange change(state_, change_kind::kCalibrationDate,
                    {{"changes", ChangedFields(state_.image, dated)}});
  if (!change.opened().ok()) return change.opened();
  CardStatus written = state_.card.Run(date).status;
  if (written.ok()) written = SaveWrittenParameters(state_);
  change.Finish(written);
  return written;
}

std::optional<CardStatus> CalibrationSteps::ReadAfterSave() {
  pending_ = false;
  if (state_.settings().RemoteUnit != 0) {
    state_.parametersRead = false;
    return std::nullopt;
  }
  const Running running(running_);
  if (CardStatus read = ReadParameterBlock(state_); !read.ok()) return read;
  ParameterImage written = state_.image;
  std::ranges::copy(writtenDate_, written.begin() + kCalDateOffset);
  return CompareWritten(state_, written, state_.image, kCalDateOffset + kCalDateSize);
}

CardStatus CalibrationSteps::Restore() {
  if (std::optional<CardStatus> elsewhere = Elsewhere()) return *elsewhere;
  const Running running(running_);
  CardChange change(state_, change_kind::kCalibrationRestore);
  if (!change.opened().ok()) return change.opened();
  const CardAnswer answer = state_.card.Run({.code = command::kRestoreCalibration});
  change.Finish(answer.status, answer.resultCode);
  return answer.status;
}

CardStatus CalibrationSteps::ReadAfterRestore() {
  Forget();
  const Running running(running_);
  return ReadParameterBlock(state_);
}

// The save stamps the calibration's date into the card, the restore takes a card's old
// calibration back: either belongs to the card that was calibrated, and to no other.
std::optional<CardStatus> CalibrationSteps::Elsewhere() const {
  const CardAddress now = AddressInUse(LinkOf(state_));
  if (!pending_ || now == calibratedAt_) return std::nullopt;
  return ElsewhereRefusal("calibration made at", calibratedAt_, now);
}

}  // namespace vesmer::module
