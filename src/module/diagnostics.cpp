#include "module/diagnostics.h"

#include <algorithm>
#include <cmath>

#include "module/number_format.h"
#include "module/weight_record.h"
#include "module/wire_words.h"

namespace vesmer::module {
namespace {

constexpr double kCountScale = 5.9604645e-8;  // 2^-24
constexpr double kConverterSpan = 3.3;
constexpr double kConverterOffset = 0.1;

// The 32-bit difference as the card's counters wrap.
int32_t CountDifference(int32_t count, int32_t zero) {
  return static_cast<int32_t>(static_cast<uint32_t>(count) - static_cast<uint32_t>(zero));
}

}  // namespace

MeasurementSet DecodeMeasurementSet(std::span<const uint8_t> data) {
  MeasurementSet set;
  set.excitationVoltage = LoadFloat(data, 0);
  set.internalRefCount = LoadInt32(data, 4);
  for (size_t i = 0; i < set.sensorSignalCount.size(); ++i) {
    set.sensorSignalCount[i] = LoadInt32(data, 12 + 4 * i);
  }
  set.jboxRefCount = LoadInt32(data, 28);
  return set;
}

int InitialSensorRows(const ParameterBlock& block) { return SensorRowsOnEntry(-1, block); }

int SensorRowsOnEntry(int chosen, const ParameterBlock& block) {
  if (block.jboxType != kPerSensorJbox) return 0;
  return std::clamp<int>(chosen < 0 ? block.sensorCount : chosen, 1, 4);
}

float SignalMvPerV(int32_t count) {
  return static_cast<float>(count * kCountScale * kConverterSpan - kConverterOffset);
}

float SensorShare(int32_t signalCount, int32_t zeroCount, float countWeight, int sensors) {
  return static_cast<float>(CountDifference(signalCount, zeroCount)) * countWeight /
         static_cast<float>(sensors);
}

float ReferenceWeight(int32_t count, int32_t zeroCount, float countWeight) {
  return static_cast<float>(CountDifference(count, zeroCount)) * countWeight;
}

bool PassesReturnToZero(float pounds, const ParameterBlock& block) {
  return std::fabs(pounds) <= block.zeroTolerance + block.motionTolerance;
}

std::optional<double> ReadResistance(float senseVoltage, float excitationCurrent) {
  if (!(excitationCurrent > 0)) return std::nullopt;
  return static_cast<double>(senseVoltage) / excitationCurrent * 1000.0;
}

std::string CurrentText(float milliamperes) { return FixedText(milliamperes, 3, 10, true) + " mA"; }

std::string ResistanceText(double ohms) { return FixedText(ohms, 1, 10, true) + " ohms"; }

std::string ReadResistanceText(float senseVoltage, float excitationCurrent) {
  const std::optional<double> ohms = ReadResistance(senseVoltage, excitationCurrent);
  return ohms ? ResistanceText(*ohms) : "INFINITE";
}

const char* TestResistanceText(uint16_t statusWord) {
  return statusWord & status_bits::kExcitationError ? "Error" : "Good";
}

std::string SenseVoltageText(float volts) { return FixedText(volts, 3, 10, true) + " volts"; }

std::string MvPerVText(float mvPerV) { return FixedText(mvPerV, 4, 8, true) + " mV/V"; }

std::string MvText(float millivolts) { return FixedText(millivolts, 1, 12, true) + " mV"; }

std::string InspectorWeightText(float pounds, uint16_t weightUnits) {
  const bool kilograms = weightUnits != 0;
  const float shown = kilograms ? pounds * kKilogramFactor : pounds;
  return FixedText(shown, 3, 10, true) + " " + WeightUnitText(kilograms);
}

}  // namespace vesmer::module
