#pragma once

#include <string>

namespace vesmer::module {

// printf's "%W.Df" (right-aligned) or "%-W.Df" (left-aligned), with '.' as the decimal point
// whatever the process locale.
std::string FixedText(double value, int decimals, int width = 0, bool leftAligned = false);

// The shortest decimal form of `value` that reads back as the same float, '.' as the point.
std::string ShortestText(float value);

inline const char* WeightUnitText(bool kilograms) { return kilograms ? "kgs" : "lbs"; }

// The weight format of the pages: "%10.3f kgs" or "%10.3f lbs".
std::string WeightText(double value, bool kilograms);

}  // namespace vesmer::module
