#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/clock.h"
#include "platform/result.h"
#include "sim/rack.h"
#include "simserver/df1_rack_port.h"

namespace vesmer::simserver {

// Serving the rack on a serial line as well: DF1 full duplex on a pseudo-terminal.
struct Df1Serving {
  bool on = false;
  Df1RackPortOptions port;
};

// --df1, --df1-node N, --df1-checksum crc|bcc, --baud N.
bool IsDf1Option(const std::string& arg);
// Takes the option at args[i] and its value, moving i past them.
platform::Status ParseDf1Option(std::span<const std::string> args, size_t& i, Df1Serving& df1);
std::string Df1Usage();

struct StartedDf1 {
  std::unique_ptr<Df1RackPort> port;
  std::string path;  // the line's device, for a serial driver
};

// The line's port runs on `clock`, which must outlive it.
platform::Result<StartedDf1> StartDf1(const Df1Serving& df1, std::shared_ptr<sim::Rack> rack,
                                      platform::Clock& clock);

}  // namespace vesmer::simserver
