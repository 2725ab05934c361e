#include "factory/sys_cal_checks.h"

#include <cmath>

namespace vesmer::factory {
namespace {

constexpr int32_t kAdcGainHigh = 9227468;
constexpr int32_t kAdcGainLow = 7549748;
constexpr int32_t kAdcOffsetHigh = 1016800;
constexpr int32_t kAdcOffsetLow = 0;
constexpr double kCurrentGainHigh = 0.0051645;
constexpr double kCurrentGainLow = 0.003756009;
constexpr double kVoltsToReferenceCurrent = 10000000.0;

}  // namespace

const char* AdcGainError(int32_t gain) {
  if (gain > kAdcGainHigh) return "Gain too high error!";
  if (gain < kAdcGainLow) return "Gain too low error!";
  return nullptr;
}

const char* AdcOffsetError(int32_t offset) {
  if (offset > kAdcOffsetHigh) return "Offset too high error!";
  if (offset < kAdcOffsetLow) return "Offset too low error!";
  return nullptr;
}

const char* CurrentGainError(float gain) {
  const double g = gain;
  if (g > kCurrentGainHigh) return "I Gain too high error!";
  if (g < kCurrentGainLow || std::isnan(g)) return "I Gain too low error!";
  return nullptr;
}

float ReferenceCurrent(float senseVolts, int32_t resistance) {
  return static_cast<float>(senseVolts * kVoltsToReferenceCurrent / resistance);
}

CurrentCalibration CalibrateCurrent(float lowCurrent, int16_t lowCount, float highCurrent,
                                    int16_t highCount) {
  if (lowCount == highCount) return {};
  const auto gain = static_cast<float>((static_cast<double>(highCurrent) - lowCurrent) /
                                       (highCount - lowCount));
  const auto offset = static_cast<float>(lowCurrent - static_cast<double>(lowCount) * gain);
  return {true, gain, offset};
}

}  // namespace vesmer::factory
