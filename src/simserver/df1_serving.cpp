#include "simserver/df1_serving.h"

#include <charconv>
#include <utility>

#include "simserver/settings.h"

namespace vesmer::simserver {

bool IsDf1Option(const std::string& arg) {
  return arg == "--df1" || arg == "--df1-node" || arg == "--df1-checksum" || arg == "--baud";
}

platform::Status ParseDf1Option(std::span<const std::string> args, size_t& i, Df1Serving& df1) {
  const std::string& arg = args[i];
  if (arg == "--df1") {
    df1.on = true;
    return {};
  }
  const std::string* value = i + 1 < args.size() ? &args[++i] : nullptr;
  if (arg == "--baud") {
    int baud = 0;
    if (value) {
      const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), baud);
      if (error != std::errc{} || end != value->data() + value->size()) baud = 0;
    }
    if (baud < 110 || baud > 115200) {
      return SettingRefused("--baud needs bits per second from 110 to 115200");
    }
    df1.port.baud = baud;
    return {};
  }
  if (arg == "--df1-node") {
    int node = -1;
    if (value) {
      const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), node);
      if (error != std::errc{} || end != value->data() + value->size()) node = -1;
    }
    // 255 is the broadcast address.
    if (node < 0 || node > 254) {
      return SettingRefused("--df1-node needs a node number from 0 to 254");
    }
    df1.port.node = static_cast<uint8_t>(node);
    return {};
  }
  if (value && *value == "crc") {
    df1.port.checksum = dtl::Df1Checksum::kCrc;
  } else if (value && *value == "bcc") {
    df1.port.checksum = dtl::Df1Checksum::kBcc;
  } else {
    return SettingRefused("--df1-checksum needs crc or bcc");
  }
  return {};
}

std::string Df1Usage() {
  return "  --df1                also serve the rack in DF1 full duplex on a pseudo-terminal;\n"
         "                       the first line on standard output is then its path, and\n"
         "                       EtherNet/IP listens on a free port unless --listen is given\n"
         "  --df1-node N         the processor's node number on that line (default 1)\n"
         "  --df1-checksum KIND  crc or bcc (default crc)\n"
         "  --baud N             pace the line as one of N bits per second, each byte taking\n"
         "                       its time both ways (default: as fast as the terminal goes)\n";
}

platform::Result<StartedDf1> StartDf1(const Df1Serving& df1, std::shared_ptr<sim::Rack> rack,
                                      platform::Clock& clock) {
  StartedDf1 started;
  started.port = std::make_unique<Df1RackPort>(std::move(rack), df1.port, clock);
  platform::Result<std::string> path = started.port->StartOnPseudoTerminal();
  if (!path.ok()) return path.status();
  started.path = std::move(path).value();
  return started;
}

}  // namespace vesmer::simserver
