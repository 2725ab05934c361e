#pragma once

#include <cstdint>

namespace vesmer::factory {

// The limit checks of a calibration run: the result label's text when the value is out of
// its limits, nullptr when it passes. The upper limit is tested first; the ends pass.
const char* AdcGainError(int32_t gain);
const char* AdcOffsetError(int32_t offset);
// A current gain that is not a number fails as too low.
const char* CurrentGainError(float gain);

// The current through a reference resistance at the measured sense voltage, in milliamperes:
// the settings hold the resistances in units of 0.0001 ohm.
float ReferenceCurrent(float senseVolts, int32_t resistance);

// Gain and offset of the card's current measurement from two points. Equal counts give no
// line: `valid` is false and gain and offset are 0.
struct CurrentCalibration {
  bool valid = false;
  float gain = 0.0f;
  float offset = 0.0f;
};
CurrentCalibration CalibrateCurrent(float lowCurrent, int16_t lowCount, float highCurrent,
                                    int16_t highCount);

}  // namespace vesmer::factory
