/*
 * Drives the card through its system calibration and the save that ends it, reporting to the
 * display between commands. Calibrate opens a history record in run_ and walks the steps in a
 * fixed order. On success it leaves that record open for Save, and on failure it closes it. The
 * steps share the parameter block in state_: they force set-point outputs and store the sense
 * voltage there, and Save later sends the block as they left it. Each step builds on the output
 * levels the one before left, so steps cannot be reordered or run alone.
 */
#include "module/factory_steps.h"

#include <optional>

#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/page_writes.h"
#include "module/parameter_block.h"

namespace vesmer::module {
namespace {

namespace mode = setpoint_mode;

// The outputs settle and the card follows them for just over four seconds.
constexpr int32_t kSettleTicks = 16;
// Indexes into the block's setpoint array count from 0, so set point 1 is element 0 and set point
// 2 is element 1.
constexpr size_t kSetpoint1 = 0;
constexpr size_t kSetpoint2 = 1;
constexpr uint16_t kEightDataBytes = 8;

// Clears both force bits before setting the one given, so a word never leaves here with low and
// high forced together unless the caller passes both. A word forced low and given kForceHigh comes
// back forced high, with its other bits as they were. The complement works on a promoted int,
// hence the cast back to 16 bits.
uint16_t ForceOutput(uint16_t mode, uint16_t forceBit) {
  constexpr uint16_t kForceBits = mode::kForceLow | mode::kForceHigh;
  return static_cast<uint16_t>((mode & ~kForceBits) | forceBit);
}

}  // namespace

// The serial number decides the result. Once it has come, a failed converter read still gives
// success, and the display notices it by hearing neither AdcRead nor BlockRead.
CardStatus FactorySteps::Read(FactoryStepsDisplay& display) {
  // Whatever it gives, the commands that follow find out.
  state_.card.ReadHandshake();
  display.StepBegins(FactoryStep::kRead);
  const CardAnswer serial = ReadSerialNumber(state_);
  if (!serial.Answered()) return serial.status;
  // Reported before the next command goes out, so the number is on screen even when the
  // converter's values do not come.
  display.SerialNumberRead(serial.Int32(0));
  const CardAnswer adc = Run(command::kReadAdcGainOffset);
  if (adc.Answered()) {
    display.AdcRead(adc.Int32(0), adc.Int32(4));
    // The result is dropped here on purpose of the contract: BlockRead tells that the read was
    // tried, not that it succeeded.
    ReadParameterBlock(state_);
    display.BlockRead();
  }
  return {};
}

// Success means that the steps went through and run_ is still open, waiting for Save to give it
// its outcome. After a failure run_ is empty again.
CardStatus FactorySteps::Calibrate(FactoryStepsDisplay& display) {
  run_.emplace(state_, change_kind::kFactoryRun);
  // Without an open record no command is sent. The reset keeps a later Save from finishing a run
  // that never began.
  if (const CardStatus opened = run_->opened(); !opened.ok()) {
    run_.reset();
    state_.card.Note(opened);
    return opened;
  }
  const CardStatus steps = Steps(display);
  // Closes the record on failure alone. Closing it on success too would leave Save nothing to
  // finish, and the run's outcome would miss the save.
  if (!steps.ok()) FinishRun(steps);
  return steps;
}

// Each step is guarded by the status so far, so the first failure skips the rest and is the status
// returned. The outputs forced for set points 1 and 2 go high and high in LowStep, low and high in
// HighStep and CurrentLowStep, then low and low in CurrentHighStep.
CardStatus FactorySteps::Steps(FactoryStepsDisplay& display) {
  CardStatus status = Run(command::kFactoryStart).status;
  if (status.ok()) status = LowStep(display);
  if (status.ok()) status = HighStep(display);
  if (status.ok()) status = CurrentLowStep(display);
  if (status.ok()) status = CurrentHighStep(display);
  if (status.ok()) status = Y4Step(display);
  return status;
}

// Sets both outputs itself, whatever mode the block held, which gives the later steps a known
// start. Set point 2 stays forced high from here until CurrentHighStep.
CardStatus FactorySteps::LowStep(FactoryStepsDisplay& display) {
  display.StepBegins(FactoryStep::kLow);
  ForceSetpoint(kSetpoint1, mode::kForceHigh);
  ForceSetpoint(kSetpoint2, mode::kForceHigh);
  // The reference commands must come after this wait, so that the card works on the settled
  // levels.
  CardStatus status = WriteOutputsAndSettle();
  if (status.ok()) status = RunWithSetting(command::kFirstLowValue, settings::kV0);
  if (status.ok()) status = RunWithSetting(command::kSecondLowValue, settings::kV0ex);
  if (status.ok()) status = Run(command::kFactoryLowFinish).status;
  return status;
}

// Changes set point 1 alone and relies on LowStep for set point 2. Set point 1 then stays forced
// low in the block for the rest of the run.
CardStatus FactorySteps::HighStep(FactoryStepsDisplay& display) {
  display.StepBegins(FactoryStep::kHigh);
  ForceSetpoint(kSetpoint1, mode::kForceLow);
  CardStatus status = WriteOutputsAndSettle();
  if (status.ok()) status = RunWithSetting(command::kFirstHighValue, settings::kV1);
  if (status.ok()) status = RunWithSetting(command::kSecondHighValue, settings::kV1ex);
  if (status.ok()) status = Run(command::kFactoryHighValuesDone).status;
  if (status.ok()) status = Run(command::kFactoryHighAfterHighValues).status;
  // Leaves before the converter's values are read, so the display is not given a gain and offset
  // after a high step that failed.
  if (!status.ok()) return status;
  // The status of this read becomes the step's result. The command after it goes out whether or
  // not the read was answered.
  const CardAnswer adc = Run(command::kReadAdcGainOffset);
  if (adc.Answered()) display.AdcRead(adc.Int32(0), adc.Int32(4));
  // Its answer does not matter; its eight data bytes are zeros.
  Run(command::kFactoryHighAfterAdcRead, kEightDataBytes);
  return adc.status;
}

// Forces no output of its own: the count belongs to set point 2 high, as LowStep left it. The
// measurement has to come first, because the display receives its voltage together with the count.
CardStatus FactorySteps::CurrentLowStep(FactoryStepsDisplay& display) {
  display.StepBegins(FactoryStep::kCurrentLow);
  // Carries no data, so the length is 0, and it is given its own time bound in place of the
  // standard one.
  const CardAnswer measured = Run(command::kDiagnosticMeasurement, 0, kDiagnosticBound);
  if (!measured.Answered()) return measured.status;
  const float senseVoltage = measured.Float(0);
  // Kept in the block so that Save sends it with the other parameters. It is stored before the
  // count is read, so it stays in the block even if that read fails.
  state_.block.senseVoltage = senseVoltage;
  state_.WaitTicks(kSettleTicks);
  const CardAnswer count = Run(command::kReadCurrentCount);
  if (!count.Answered()) return count.status;
  display.LowCurrentCounted(senseVoltage, count.Int16(0));
  return {};
}

// Takes the second count with set point 2 low, against the first with it high. The result is the
// status of the count, not of the output write.
CardStatus FactorySteps::CurrentHighStep(FactoryStepsDisplay& display) {
  display.StepBegins(FactoryStep::kCurrentHigh);
  // Set point 1 is left as it is, so between the two counts the one forced output that changes is
  // set point 2.
  ForceSetpoint(kSetpoint2, mode::kForceLow);
  // Its outcome does not end the run: should the output stay high, both counts see the same
  // load, and the current gain that comes of them fails its limits in the results and the log.
  WriteOutputsAndSettle();
  const CardAnswer count = Run(command::kReadCurrentCount);
  if (count.Answered()) display.HighCurrentCounted(count.Int16(0));
  // Written by the save at the end of the run.
  ForceSetpoint(kSetpoint2, mode::kForceHigh);
  return count.status;
}

// Announces no part of its own, as FactoryStep has no value for it, so the last part the display
// heard of is still kCurrentHigh. The status tells whether the card answered: a count of 0 passes
// here and is left to the display to judge.
CardStatus FactorySteps::Y4Step(FactoryStepsDisplay& display) {
  const CardAnswer sensors = Run(command::kCountSensors);
  if (sensors.Answered()) display.SensorsCounted(sensors.Int16(0));
  return sensors.status;
}

// The mailbox hold ends when SaveUnderHold returns, so the run's record is finished after it. The
// record gets the save's status even when the save stopped before writing anything. Without an
// open run, FinishRun does nothing and the save stands alone.
FactorySaveOutcome FactorySteps::Save(const FactoryValues& values) {
  FactorySaveOutcome outcome = SaveUnderHold(values);
  FinishRun(outcome.status);
  return outcome;
}

// The only write of the factory part of the block: all 180 bytes.
FactorySaveOutcome FactorySteps::SaveUnderHold(const FactoryValues& values) {
  // Kept in a local for the whole function, so the block, the serial number and the converter's
  // values go out under the same hold.
  const MailboxHold hold = state_.card.HoldMailbox();
  if (!hold.ok()) return {hold.status()};
  // An empty optional means the write may go ahead. A refusal returns before the change is
  // recorded, so this save leaves no kFactory record of its own.
  if (std::optional<CardStatus> refused = WriteRefusal(state_)) return {*refused};
  ParameterImage target{};
  // Puts the block into wire form first, so that the record can list what is about to change
  // before anything is sent.
  MemoryToWire(state_.block, target);
  // Must be copied before the write, because the comparison after a failed save sets this copy
  // against state_.image as the write left it.
  const ParameterImage before = state_.image;
  CardChange change(state_, change_kind::kFactory,
                    {{"changes", ChangedFields(before, target)},
                     {"serialNumber", values.serialNumber},
                     {"adcGain", values.adcGain},
                     {"adcOffset", values.adcOffset}});
  // A change that cannot be recorded is not made: the function returns before the first write
  // command.
  if (!change.opened().ok()) {
    state_.card.Note(change.opened());
    return {change.opened()};
  }
  FactorySaveOutcome outcome;
  // The tail given here extends the write to the factory part of the block.
  outcome.status = WriteParameterBlock(state_, kFactoryWriteTail);
  if (outcome.status.ok()) {
    Run(command::kFactorySave);
    outcome.status = SaveWrittenParameters(state_);
  }
  // From here on the block is kept on the card, whatever follows. If the serial number command
  // then fails, the outcome has a failed status with blockSaved true and serialHeld empty; if the
  // converter's values fail instead, serialHeld is filled as well.
  if (outcome.status.ok()) {
    outcome.blockSaved = true;
    const CardAnswer stored =
        state_.card.Run(CardCommand{.code = command::kWriteSerialNumber, .length = 4}.PutInt32(
            0, values.serialNumber));
    outcome.status = stored.status;
    // Takes the number from the card's answer, not from values, so the caller can compare what was
    // sent with what the card holds.
    if (stored.Answered()) outcome.serialHeld = stored.Int32(0);
  }
  if (outcome.status.ok()) {
    // Two 32-bit values fill the 8 bytes: gain at offset 0 and offset at 4, the same places from
    // which Read and HighStep take them.
    outcome.status = state_.card
                         .Run(CardCommand{.code = command::kWriteAdcGainOffset, .length = 8}
                                  .PutInt32(0, values.adcGain)
                                  .PutInt32(4, values.adcOffset))
                         .status;
  }
  HistoryRecord details = HistoryRecord::object();
  // Chunks the card acknowledged wait unsaved in its working memory (page_writes.cpp).
  if (!outcome.blockSaved) {
    // Compares the image before the write with the image now, and adds the entry when they differ.
    // A write that failed before any chunk was acknowledged leaves the details empty.
    if (HistoryRecord reached = ChangedFields(before, state_.image); !reached.empty()) {
      details["acknowledged"] = std::move(reached);
    }
  }
  // Reached by success and failure alike once the change is open, since the steps above skip ahead
  // on failure instead of returning.
  change.Finish(outcome.status, 0, std::move(details));
  // The next change's record names the card by the serial number it holds now.
  if (outcome.serialHeld && state_.historyCardSerial) state_.historyCardSerial = outcome.serialHeld;
  // The status is that of the first step that failed; blockSaved and serialHeld tell how far the
  // save had come.
  return outcome;
}

// Waits even when the write failed, and returns the write's status afterwards. CurrentHighStep
// depends on this: it ignores the status and reads its count straight after.
CardStatus FactorySteps::WriteOutputsAndSettle() {
  const CardStatus written = WritePageChanges(state_);
  state_.WaitTicks(kSettleTicks);
  return written;
}

// Changes the block in memory and sends nothing; the output moves once the block is written by
// WriteOutputsAndSettle or Save. The former force setting is overwritten, not remembered, so
// nothing here can bring it back. The index is not checked and must be 0 or 1.
void FactorySteps::ForceSetpoint(size_t index, uint16_t forceBit) {
  uint16_t& word = state_.block.setpoint[index].mode;
  word = ForceOutput(word, forceBit);
}

// For commands without values of their own. With the defaults it sends no data and waits for the
// standard bound; a caller that gives a length puts nothing into those bytes.
CardAnswer FactorySteps::Run(uint16_t code, uint16_t length, int boundSeconds) {
  return state_.card.Run({.code = code, .length = length}, boundSeconds);
}

// Sends one reference value as a 32-bit integer at offset 0, which is why the length is 4. The
// setting is read just before its command, so a changed settings file takes effect from the next
// command on, even within a run.
CardStatus FactorySteps::RunWithSetting(uint16_t code, const settings::SysCalValue& value) {
  const int32_t setting = references_.ReadSysCalValue(value);
  return state_.card.Run(CardCommand{.code = code, .length = 4}.PutInt32(0, setting)).status;
}

// Gives an open run its outcome once: the reset makes any later call do nothing. After a Calibrate
// that failed, for example, a following Save finds run_ empty and leaves the failed run's outcome
// as it was recorded.
void FactorySteps::FinishRun(const CardStatus& status) {
  if (!run_) return;
  run_->Finish(status);
  run_.reset();
}

}  // namespace vesmer::module
