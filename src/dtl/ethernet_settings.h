#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dtl/enip_codec.h"
#include "platform/result.h"

namespace vesmer::dtl {

// Where an ethernet driver connects: a processor with EtherNet/IP, or an EtherNet/IP-to-DF1
// interface in front of one.
struct EthernetSettings {
  std::string name;  // the driver's name in the driver table
  std::string host;
  uint16_t port = enip::kDefaultPort;
  // How long connecting and registering the session may take.
  std::chrono::milliseconds openTimeout{5000};
};

// The settings of a drivers.ini section with type=ethernet: host= (required), port= (1 to
// 65535, default 44818). Key names match without regard to case; other keys are left alone.
// Refused, with the reason, when the host is missing or empty or the port is not a number in
// range.
platform::Result<EthernetSettings> ParseEthernetSettings(
    std::string name, const std::vector<std::pair<std::string, std::string>>& keys);

// Why `value` cannot stand as the host= or port= of such a section, with the words of
// ParseEthernetSettings; success when it can, or when `key` is neither.
platform::Status CheckEthernetValue(std::string_view key, std::string_view value);

}  // namespace vesmer::dtl
