#pragma once

#include <string>
#include <vector>

namespace vesmer::dtl {

// A serial device of this computer, as a df1 driver names it.
struct SerialDevice {
  // What goes into device=: the /dev/serial/by-id name when the device has one, since it
  // stays the same whichever order adapters are plugged in; else the /dev name.
  std::string path;
  // The /dev name the path leads to, such as /dev/ttyUSB0.
  std::string node;
};

// The serial devices present under `root` (the file system's root but in tests): USB and
// ACM adapters, and the built-in ports the kernel found a UART behind (the ttyS nodes it
// creates for every possible port are left out). Adapters with a /dev/serial/by-id name come
// first, in that name's order, then the others by node name.
std::vector<SerialDevice> ListSerialDevices(const std::string& root = "/");

}  // namespace vesmer::dtl
