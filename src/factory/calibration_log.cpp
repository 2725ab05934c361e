#include "factory/calibration_log.h"

namespace vesmer::factory {

platform::Status AppendLogRecord(LogDataset& log, const CalibrationEntry& entry) {
  if (platform::Status finished = log.FinishEdit(); !finished.ok()) return finished;
  if (platform::Status inserted = log.Insert(); !inserted.ok()) return inserted;
  platform::Status status = log.SetField("SERIAL_NUM", entry.serialNumber);
  if (status.ok()) status = log.SetValue("DATE", entry.date);
  if (status.ok()) status = log.SetField("OPERATOR", entry.operatorName);
  if (status.ok()) status = log.SetField("ADC_GAIN", entry.adcGain);
  if (status.ok()) status = log.SetField("ADC_OFFSET", entry.adcOffset);
  if (status.ok()) status = log.SetField("I_GAIN", entry.currentGain);
  if (status.ok()) status = log.SetField("I_OFFSET", entry.currentOffset);
  if (status.ok()) status = log.SetValue("Y4_TEST", entry.y4Test);
  if (status.ok()) status = log.SetValue("NONVOL_TES", entry.nonVolatileTest);
  if (status.ok()) status = log.SetValue("ADC_G_O", entry.adcGainOffset);
  if (status.ok()) status = log.SetValue("I_G_O", entry.currentGainOffset);
  if (status.ok()) status = log.Post();
  if (!status.ok()) log.Cancel();
  return status;
}

}  // namespace vesmer::factory
