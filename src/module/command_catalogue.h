#pragma once

#include <cstddef>
#include <cstdint>

#include "link/command_transaction.h"

namespace vesmer::module {

// Command codes of the card.
namespace command {
inline constexpr uint16_t kZero = 1;
inline constexpr uint16_t kTare = 2;
inline constexpr uint16_t kSaveParameters = 4;
inline constexpr uint16_t kRestoreCalibration = 16;
inline constexpr uint16_t kCalibrateLow = 100;
inline constexpr uint16_t kCalibrateSpan = 101;
inline constexpr uint16_t kCalibrateY4 = 102;
inline constexpr uint16_t kWriteParameters = 104;
inline constexpr uint16_t kReadParameters = 105;
inline constexpr uint16_t kReadWeight = 107;
inline constexpr uint16_t kSoftCalibration = 108;
inline constexpr uint16_t kDiagnosticMeasurement = 109;
inline constexpr uint16_t kCountSensors = 110;
inline constexpr uint16_t kReadCurrentCount = 111;
inline constexpr uint16_t kReadSensorSerial = 112;
// The factory calibration sequence.
inline constexpr uint16_t kFactoryStart = 129;
inline constexpr uint16_t kWriteAdcGainOffset = 130;
inline constexpr uint16_t kFactoryHighAfterAdcRead = 131;
inline constexpr uint16_t kReadAdcGainOffset = 132;
inline constexpr uint16_t kFactoryHighAfterHighValues = 133;
inline constexpr uint16_t kFactoryLowFinish = 134;
inline constexpr uint16_t kFactoryHighValuesDone = 136;
inline constexpr uint16_t kFirstLowValue = 138;
inline constexpr uint16_t kFirstHighValue = 140;
inline constexpr uint16_t kSecondLowValue = 142;
inline constexpr uint16_t kSecondHighValue = 144;
inline constexpr uint16_t kWriteSerialNumber = 146;
inline constexpr uint16_t kReadSerialNumber = 147;
inline constexpr uint16_t kReadVersion = 149;
inline constexpr uint16_t kFactorySave = 152;
}  // namespace command

// Bounds of the transaction, in seconds.
inline constexpr int kStandardBound = link::CommandTransaction::kStandardBound;
inline constexpr int kWeightBound = link::CommandTransaction::kWeightBound;
inline constexpr int kDiagnosticBound = link::CommandTransaction::kDiagnosticBound;

// Result codes the pages tell apart.
namespace result {
inline constexpr int16_t kDone = 0;
inline constexpr int16_t kNotEnabled = -1;
inline constexpr int16_t kOutOfZeroTolerance = -3;
inline constexpr int16_t kNoY4Sensor = -6;
inline constexpr int16_t kUnequalCapacities = -7;
inline constexpr int16_t kNotEnoughCounts = -8;
// Bits of the result code's low byte.
inline constexpr int16_t kMotionBit = 0x40;
inline constexpr int16_t kAdProblemBits = 0x03;
// The diagnostic measurement's answer when the converter failed.
inline constexpr int16_t kConverterFailure = 2;
}  // namespace result

// Parameter-block transfers move 32-byte chunks; pages hold the factory part back.
inline constexpr size_t kChunkSize = 32;
inline constexpr int kPageWriteTail = 12;
inline constexpr int kFactoryWriteTail = 0;

inline constexpr int kSensorSerialSlots = 8;

// The data the version and serial-number answers must carry at least.
inline constexpr uint16_t kVersionBytes = 2;
inline constexpr uint16_t kSerialNumberBytes = 4;

}  // namespace vesmer::module
