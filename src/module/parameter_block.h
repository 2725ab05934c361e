#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "module/wire_words.h"

namespace vesmer::module {

inline constexpr size_t kParameterImageSize = 180;
// The wire form, exactly as exchanged with the card.
using ParameterImage = std::array<uint8_t, kParameterImageSize>;

// Weights are held in pounds; a kilogram display multiplies by this factor.
inline constexpr float kKilogramFactor = 0.4535924f;
inline constexpr float kPoundFactor = 1.0f;

struct SetpointRecord {
  uint16_t mode = 0;
  float value = 0;
  float deadband = 0;
  float preact = 0;

  bool operator==(const SetpointRecord&) const = default;
};

// Set-point mode bits; bits 8-15 are the card's and are kept as read.
namespace setpoint_mode {
inline constexpr uint16_t kRoc = 0x0001;
inline constexpr uint16_t kGross = 0x0002;
inline constexpr uint16_t kNet = 0x0004;
inline constexpr uint16_t kBelow = 0x0008;
inline constexpr uint16_t kForceLow = 0x0010;
inline constexpr uint16_t kForceHigh = 0x0020;
inline constexpr uint16_t kOnExcitationError = 0x0040;
inline constexpr uint16_t kOnExcitationGood = 0x0080;
inline constexpr uint16_t kModeMask =
    kBelow | kForceLow | kForceHigh | kOnExcitationError | kOnExcitationGood;
inline constexpr uint16_t kUnitMask = kRoc | kGross | kNet;
}  // namespace setpoint_mode

// The card's set-up image in native values, field for field in wire order. Fields the program
// does not interpret are kept as raw 32-bit words so that a read and a write give back the
// card's own bytes.
struct ParameterBlock {
  int32_t zeroCount = 0;
  uint32_t param04 = 0;
  uint32_t param08 = 0;
  uint32_t param0C = 0;
  float tareWeight = 0;
  uint16_t weightUnits = 0;  // 0 pounds, otherwise kilograms
  uint16_t filterSetting = 0;
  float countWeight = 0;
  float spanWeight = 0;
  float calLowWeight = 0;
  uint16_t numAverages = 0;
  uint16_t zeroTrackEnabled = 0;
  uint16_t tareEnabled = 0;
  uint16_t zeroEnabled = 0;
  int16_t lastCalType = 0;
  uint16_t rocTimeBase = 0;
  std::array<SetpointRecord, 2> setpoint{};
  float zeroTolerance = 0;
  float autoZeroTolerance = 0;
  float motionTolerance = 0;
  float capacity = 0;
  float baseResistance = 0;
  float sensitivity = 0;
  float senseVoltage = 0;
  uint32_t param68 = 0;
  uint32_t param6C = 0;
  uint32_t param70 = 0;
  uint32_t param74 = 0;
  uint32_t param78 = 0;
  uint32_t param7C = 0;
  uint32_t param80 = 0;
  uint32_t param84 = 0;
  std::array<int32_t, 4> sensorZeroCount{};
  uint32_t param98 = 0;
  int16_t calYear = 0;
  int16_t calMonth = 0;
  int16_t calDay = 0;
  std::array<char, 2> calInitials{};
  int16_t jboxType = 0;
  int16_t sensorCount = 0;
  // From here on the factory part: only the factory save writes it.
  float currentGain = 0;
  float currentOffset = 0;
  uint32_t paramB0 = 0;

  bool operator==(const ParameterBlock&) const = default;
};

inline constexpr size_t kFactoryPartOffset = 168;
inline constexpr size_t kCalDateOffset = 156;
inline constexpr size_t kCalDateSize = 8;

// How a field's value is shown: weights follow the weight unit factor.
enum class FieldUnit { kNone, kWeight, kWeightPerCount };

struct FieldSpec {
  std::string_view name;
  size_t offset;
  FieldUnit unit = FieldUnit::kNone;
};

// The layout: calls visit(layout, field) for every field in wire order. The field's type gives
// its wire form: uint16_t, int16_t and char as they are, int32_t, float and the raw uint32_t
// of a not-interpreted field as two words, high word first. Works on a const block as well.
template <typename Block, typename Visit>
void ForEachParameterField(Block& b, Visit&& visit) {
  using enum FieldUnit;
  visit(FieldSpec{"zeroCount", 0}, b.zeroCount);
  visit(FieldSpec{"param04", 4}, b.param04);
  visit(FieldSpec{"param08", 8}, b.param08);
  visit(FieldSpec{"param0C", 12}, b.param0C);
  visit(FieldSpec{"tareWeight", 16, kWeight}, b.tareWeight);
  visit(FieldSpec{"weightUnits", 20}, b.weightUnits);
  visit(FieldSpec{"filterSetting", 22}, b.filterSetting);
  visit(FieldSpec{"countWeight", 24, kWeightPerCount}, b.countWeight);
  visit(FieldSpec{"spanWeight", 28, kWeight}, b.spanWeight);
  visit(FieldSpec{"calLowWeight", 32, kWeight}, b.calLowWeight);
  visit(FieldSpec{"numAverages", 36}, b.numAverages);
  visit(FieldSpec{"zeroTrackEnabled", 38}, b.zeroTrackEnabled);
  visit(FieldSpec{"tareEnabled", 40}, b.tareEnabled);
  visit(FieldSpec{"zeroEnabled", 42}, b.zeroEnabled);
  visit(FieldSpec{"lastCalType", 44}, b.lastCalType);
  visit(FieldSpec{"rocTimeBase", 46}, b.rocTimeBase);
  visit(FieldSpec{"setpoint[0].mode", 48}, b.setpoint[0].mode);
  visit(FieldSpec{"setpoint[0].value", 50, kWeight}, b.setpoint[0].value);
  visit(FieldSpec{"setpoint[0].deadband", 54, kWeight}, b.setpoint[0].deadband);
  visit(FieldSpec{"setpoint[0].preact", 58, kWeight}, b.setpoint[0].preact);
  visit(FieldSpec{"setpoint[1].mode", 62}, b.setpoint[1].mode);
  visit(FieldSpec{"setpoint[1].value", 64, kWeight}, b.setpoint[1].value);
  visit(FieldSpec{"setpoint[1].deadband", 68, kWeight}, b.setpoint[1].deadband);
  visit(FieldSpec{"setpoint[1].preact", 72, kWeight}, b.setpoint[1].preact);
  visit(FieldSpec{"zeroTolerance", 76, kWeight}, b.zeroTolerance);
  visit(FieldSpec{"autoZeroTolerance", 80, kWeight}, b.autoZeroTolerance);
  visit(FieldSpec{"motionTolerance", 84, kWeight}, b.motionTolerance);
  visit(FieldSpec{"capacity", 88, kWeight}, b.capacity);
  visit(FieldSpec{"baseResistance", 92}, b.baseResistance);
  visit(FieldSpec{"sensitivity", 96}, b.sensitivity);
  visit(FieldSpec{"senseVoltage", 100}, b.senseVoltage);
  visit(FieldSpec{"param68", 104}, b.param68);
  visit(FieldSpec{"param6C", 108}, b.param6C);
  visit(FieldSpec{"param70", 112}, b.param70);
  visit(FieldSpec{"param74", 116}, b.param74);
  visit(FieldSpec{"param78", 120}, b.param78);
  visit(FieldSpec{"param7C", 124}, b.param7C);
  visit(FieldSpec{"param80", 128}, b.param80);
  visit(FieldSpec{"param84", 132}, b.param84);
  visit(FieldSpec{"sensorZeroCount[0]", 136}, b.sensorZeroCount[0]);
  visit(FieldSpec{"sensorZeroCount[1]", 140}, b.sensorZeroCount[1]);
  visit(FieldSpec{"sensorZeroCount[2]", 144}, b.sensorZeroCount[2]);
  visit(FieldSpec{"sensorZeroCount[3]", 148}, b.sensorZeroCount[3]);
  visit(FieldSpec{"param98", 152}, b.param98);
  visit(FieldSpec{"calYear", 156}, b.calYear);
  visit(FieldSpec{"calMonth", 158}, b.calMonth);
  visit(FieldSpec{"calDay", 160}, b.calDay);
  visit(FieldSpec{"calInitials[0]", 162}, b.calInitials[0]);
  visit(FieldSpec{"calInitials[1]", 163}, b.calInitials[1]);
  visit(FieldSpec{"jboxType", 164}, b.jboxType);
  visit(FieldSpec{"sensorCount", 166}, b.sensorCount);
  visit(FieldSpec{"currentGain", 168}, b.currentGain);
  visit(FieldSpec{"currentOffset", 172}, b.currentOffset);
  visit(FieldSpec{"paramB0", 176}, b.paramB0);
}

// A field's place in the image, for listings and comparisons of images.
struct ParameterField {
  std::string_view name;
  size_t offset;
  size_t size;
  FieldUnit unit;
};

// Every field in wire order.
const std::vector<ParameterField>& ParameterFields();

// The names of the fields within the first `end` bytes in which the two images differ.
std::vector<std::string> DifferingFieldNames(const ParameterImage& a, const ParameterImage& b,
                                             size_t end);

void WireToMemory(const ParameterImage& image, ParameterBlock& block);
void MemoryToWire(const ParameterBlock& block, ParameterImage& image);

// The float to store for a typed value: `typed` when it differs from `held` by at least 0.001
// either way, otherwise `held`, bit for bit, so that leaving an unchanged edit changes nothing.
float KeepIfClose(float held, float typed);

// 0.4535924 when `weightUnits` names kilograms, else 1.0.
inline float WeightUnitFactor(uint16_t weightUnits) {
  return weightUnits != 0 ? kKilogramFactor : kPoundFactor;
}

}  // namespace vesmer::module
