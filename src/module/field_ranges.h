#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/parameter_block.h"

namespace vesmer::module {

// What the pages take into the parameter block, shared by the pages' own checks and by the
// check of a backup before it is restored.

inline constexpr int kMinAverages = 1;
inline constexpr int kMaxAverages = 255;
inline constexpr int kMinRocTimeBase = 1;
inline constexpr int kMaxRocTimeBase = 1800;
// The vibration filter's choices, 0 to kFilterChoices - 1.
inline constexpr int kFilterChoices = 5;

// A weight, tolerance, preact or deadband as the pages take it: a number, not negative.
bool TakesWeight(float value);
// A value the pages take as it is typed (a set-point value): a number of either sign.
bool TakesNumber(float value);
// A mode word as the Setpoint page writes it: at most one value-unit bit and at most one mode
// bit; the high byte is the card's.
bool TakesSetpointMode(uint16_t word);

// The fields of bytes 0 to 167 (the part a restore writes) whose values no page would have put
// there, each as "numAverages 65535 (1 to 255)"; empty when every field is in range.
std::vector<std::string> FieldsOutOfRange(const ParameterBlock& block);

}  // namespace vesmer::module
