#include "dtl/serial_devices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace vesmer::dtl {
namespace {

namespace fs = std::filesystem;

// A ttyS node stands for a port the kernel knows; its UART type is 0 when none answered there.
bool HasUart(const fs::path& root, const std::string& name) {
  std::ifstream type(root / "sys/class/tty" / name / "type");
  int value = 0;
  return type >> value && value != 0;
}

bool IsSerialNode(const fs::path& root, const std::string& name) {
  if (name.starts_with("ttyUSB") || name.starts_with("ttyACM")) return true;
  return name.starts_with("ttyS") && HasUart(root, name);
}

}  // namespace

std::vector<SerialDevice> ListSerialDevices(const std::string& rootText) {
  const fs::path root(rootText);
  std::error_code ec;
  std::vector<SerialDevice> devices;

  // Node name -> by-id name; a node with two by-id names keeps the first.
  std::map<std::string, std::string> byId;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(root / "dev/serial/by-id", ec)) {
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (ec) continue;
    const std::string node = target.filename().string();
    const std::string link = "/dev/serial/by-id/" + entry.path().filename().string();
    const auto [at, added] = byId.emplace(node, link);
    if (!added) at->second = std::min(at->second, link);
  }

  std::vector<std::string> nodes;
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "dev", ec)) {
    const std::string name = entry.path().filename().string();
    if (IsSerialNode(root, name) || byId.contains(name)) nodes.push_back(name);
  }
  std::ranges::sort(nodes);
  std::vector<SerialDevice> named;
  for (const std::string& node : nodes) {
    const auto link = byId.find(node);
    if (link == byId.end()) {
      devices.push_back({"/dev/" + node, "/dev/" + node});
    } else {
      named.push_back({link->second, "/dev/" + node});
    }
  }
  std::ranges::sort(named, {}, &SerialDevice::path);
  devices.insert(devices.begin(), named.begin(), named.end());
  return devices;
}

}  // namespace vesmer::dtl
