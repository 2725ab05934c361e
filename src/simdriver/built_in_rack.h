#pragma once

#include <string>

#include "platform/result.h"
#include "sim/rack.h"

namespace vesmer::simdriver {

// Names the slots of the built-in virtual rack's cards, comma-separated ("3,5"); unset or
// empty: one card in slot 3.
inline constexpr const char* kSimCardsVariable = "VESMER_SIM_CARDS";

// The scale errors of every card of the built-in rack, so that a test with known weights can
// be made to fail: the linearity error in pounds at full capacity, and each load sensor's
// corner error in percent, comma-separated from the first sensor ("0,0.4").
inline constexpr const char* kSimLinearityVariable = "VESMER_SIM_LINEARITY";
inline constexpr const char* kSimCornersVariable = "VESMER_SIM_CORNERS";

using BuiltInRack = platform::Result<sim::RackConfig>;

// The configuration `cards` (the variable's text) asks for; refused, naming the variable and
// the word it cannot take, as a setting.
BuiltInRack BuiltInRackFrom(const std::string& cards, const std::string& linearity = "",
                            const std::string& corners = "");
// The same from the environment.
BuiltInRack BuiltInRackFromEnvironment();

}  // namespace vesmer::simdriver
