#include "dtl/ethernet_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace vesmer::dtl {
namespace {

std::optional<uint16_t> ParsePort(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value == 0 || value > 65535) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(value);
}

platform::Status PortRefused(std::string_view value) {
  return {platform::Layer::kSettings, 0,
          "port=" + std::string(value) + " is not a port from 1 to 65535"};
}

platform::Status NoHost() { return {platform::Layer::kSettings, 0, "no host= given"}; }

}  // namespace

platform::Status CheckEthernetValue(std::string_view key, std::string_view value) {
  if (platform::SameTextIgnoringCase(key, "host") && value.empty()) return NoHost();
  if (platform::SameTextIgnoringCase(key, "port") && !ParsePort(value)) return PortRefused(value);
  return {};
}

platform::Result<EthernetSettings> ParseEthernetSettings(
    std::string name, const std::vector<std::pair<std::string, std::string>>& keys) {
  EthernetSettings settings;
  settings.name = std::move(name);
  // A repeated key counts by its first line, the one every reader of the program's ini files
  // takes and the one an edit rewrites.
  const auto first = [&](std::string_view key) -> const std::string* {
    for (const auto& [candidate, value] : keys) {
      if (platform::SameTextIgnoringCase(candidate, key)) return &value;
    }
    return nullptr;
  };
  if (const std::string* host = first("host")) settings.host = *host;
  if (const std::string* port = first("port")) {
    const std::optional<uint16_t> number = ParsePort(*port);
    if (!number) return PortRefused(*port);
    settings.port = *number;
  }
  if (settings.host.empty()) return NoHost();
  return settings;
}

}  // namespace vesmer::dtl
