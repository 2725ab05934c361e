#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "module/parameter_block.h"

namespace vesmer::module {

// The answer to the diagnostic measurement command.
struct MeasurementSet {
  float excitationVoltage = 0;  // sense voltage measured now, volts
  int32_t internalRefCount = 0;
  std::array<int32_t, 4> sensorSignalCount{};
  int32_t jboxRefCount = 0;
};

// `data` holds the 32 bytes of response data.
MeasurementSet DecodeMeasurementSet(std::span<const uint8_t> data);

// The junction-box type that reports each load sensor separately.
inline constexpr int16_t kPerSensorJbox = 5;

// How many sensor rows a first look at the card shows: `sensorCount` within 1 to 4 when the
// junction box reports sensors separately, otherwise none.
int InitialSensorRows(const ParameterBlock& block);
// The same on a later look, where the operator may have chosen a number: `chosen` when it is
// 0 or more, else `sensorCount`, within 1 to 4; none unless the junction box reports sensors
// separately.
int SensorRowsOnEntry(int chosen, const ParameterBlock& block);

// A signal count in mV/V: count x 2^-24 x 3.3 - 0.1.
float SignalMvPerV(int32_t count);
// The weight one of `sensors` load sensors carries, pounds.
float SensorShare(int32_t signalCount, int32_t zeroCount, float countWeight, int sensors);
// (count - zeroCount) x countWeight, pounds.
float ReferenceWeight(int32_t count, int32_t zeroCount, float countWeight);
// Return to zero: |pounds| within zeroTolerance + motionTolerance, the bound included.
bool PassesReturnToZero(float pounds, const ParameterBlock& block);
// senseVoltage / excitationCurrent x 1000; none when the current is not positive.
std::optional<double> ReadResistance(float senseVoltage, float excitationCurrent);

// The diagnostics page's formats.
std::string CurrentText(float milliamperes);             // "%-10.3f mA"
std::string ResistanceText(double ohms);                 // "%-10.1f ohms"
std::string SenseVoltageText(float volts);               // "%-10.3f volts"
// Read R's resistance, or "INFINITE" when the card measures no current.
std::string ReadResistanceText(float senseVoltage, float excitationCurrent);
// Test R: "Error" on an excitation error, else "Good".
const char* TestResistanceText(uint16_t statusWord);
std::string MvPerVText(float mvPerV);                    // "%-8.4f mV/V"
std::string MvText(float millivolts);                    // "%-12.1f mV"
// "%-10.3f kgs" of pounds x 0.4535924 when `weightUnits` names kilograms, else "%-10.3f lbs".
std::string InspectorWeightText(float pounds, uint16_t weightUnits);

}  // namespace vesmer::module
