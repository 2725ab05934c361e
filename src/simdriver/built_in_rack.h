#pragma once

#include <optional>
#include <string>

#include "sim/rack.h"

namespace vesmer::simdriver {

// Names the slots of the built-in virtual rack's cards, comma-separated ("3,5"); unset or
// empty: one card in slot 3.
inline constexpr const char* kSimCardsVariable = "VESMER_SIM_CARDS";

struct BuiltInRack {
  std::optional<sim::RackConfig> config;
  std::string error;  // when there is no configuration
};

// The configuration `cards` (the variable's text) asks for.
BuiltInRack BuiltInRackFrom(const std::string& cards);
// The same from the environment.
BuiltInRack BuiltInRackFromEnvironment();

}  // namespace vesmer::simdriver
