#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"
#include "sim/rack.h"
#include "simserver/df1_serving.h"

namespace vesmer::simserver {

struct CommandLine {
  std::string host = "127.0.0.1";
  uint16_t port = 44818;
  sim::RackConfig rack;
  // Settings given as options, as console words ("weight", "120"), in the order given.
  std::vector<std::vector<std::string>> settings;
  Df1Serving df1;
  bool help = false;
  bool version = false;
};

// `args` without the program's name. Unknown options, missing or malformed values and stray
// words are refused.
platform::Result<CommandLine> ParseCommandLine(std::span<const std::string> args);
std::string Usage();

}  // namespace vesmer::simserver
