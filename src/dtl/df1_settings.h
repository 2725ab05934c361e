#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dtl/df1_codec.h"
#include "dtl/df1_link.h"
#include "dtl/serial_line.h"
#include "platform/result.h"

namespace vesmer::dtl {

// How one df1 driver reaches its line.
struct Df1Settings {
  std::string name;    // the driver's name in the driver table
  std::string device;  // /dev/ttyUSB0, /dev/pts/3, ...
  SerialSettings serial;
  Df1Checksum checksum = Df1Checksum::kCrc;
  uint8_t source = 0;  // our node number, SRC of every frame we send
  Df1LinkLimits limits;
};

// The settings of a drivers.ini section with type=df1: device= (required), baud= (a standard
// rate, default 19200), parity= none, even or odd (default none), checksum= crc or bcc
// (default crc), source= 0 to 254 (default 0). Key names and words match without regard to
// case; other keys are left alone. Refused, with the reason, when the device is missing or
// empty or a value is not one of these. The acknowledgement timer allows for the time a byte
// takes at that rate.
platform::Result<Df1Settings> ParseDf1Settings(
    std::string name, const std::vector<std::pair<std::string, std::string>>& keys);

// Why `value` cannot stand as the device=, baud=, parity=, checksum= or source= of such a
// section, with the words of ParseDf1Settings; success when it can, or when `key` is none of
// them.
platform::Status CheckDf1Value(std::string_view key, std::string_view value);

}  // namespace vesmer::dtl
