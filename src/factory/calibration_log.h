#pragma once

#include <string>

#include "factory/field_value.h"
#include "factory/log_dataset.h"

namespace vesmer::factory {

// One factory calibration as the dialog logs it: the texts of its edits as they stand, the
// date and the four pass flags.
struct CalibrationEntry {
  std::string serialNumber;
  std::string operatorName;
  std::string adcGain;
  std::string adcOffset;
  std::string currentGain;
  std::string currentOffset;
  LogDate date;
  bool y4Test = true;
  bool nonVolatileTest = true;
  bool adcGainOffset = true;
  bool currentGainOffset = true;
};

// Finishes an edit the operator has open in the grid, appends a record, sets its fields by
// name in the log's order and posts it; the new record becomes the current one. When a text
// is refused (12a for a number) or the post fails, the half-filled record is dropped at once
// and the refusal returned; nothing reaches the file.
platform::Status AppendLogRecord(LogDataset& log, const CalibrationEntry& entry);

}  // namespace vesmer::factory
