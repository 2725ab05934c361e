#include "dtl/serial_devices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vesmer::dtl {
namespace {

namespace fs = std::filesystem;

// A /dev and /sys of a machine with a USB adapter that has a by-id name, a second that has
// none, one built-in port with a UART behind it and one the kernel made for nothing.
class SerialDevicesTest : public ::testing::Test {
 protected:
  SerialDevicesTest() {
    std::string pattern = (fs::temp_directory_path() / "vesmer-serial-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ / "dev/serial/by-id");
    for (const char* node : {"ttyUSB0", "ttyACM3", "ttyS0", "ttyS1", "tty", "null"}) {
      std::ofstream(root_ / "dev" / node);
    }
    fs::create_symlink("../../ttyUSB0", root_ / "dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    Uart("ttyS0", 4);
    Uart("ttyS1", 0);
  }
  ~SerialDevicesTest() override { fs::remove_all(root_); }

  void Uart(const char* node, int type) {
    fs::create_directories(root_ / "sys/class/tty" / node);
    std::ofstream(root_ / "sys/class/tty" / node / "type") << type << "\n";
  }

  fs::path root_;
};

TEST_F(SerialDevicesTest, ByIdNamesFirstThenThePortsPresent) {
  const std::vector<SerialDevice> devices = ListSerialDevices(root_.string());
  ASSERT_EQ(devices.size(), 3u);
  EXPECT_EQ(devices[0].path, "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
  EXPECT_EQ(devices[0].node, "/dev/ttyUSB0");
  EXPECT_EQ(devices[1].path, "/dev/ttyACM3");
  EXPECT_EQ(devices[1].node, "/dev/ttyACM3");
  EXPECT_EQ(devices[2].path, "/dev/ttyS0");
}

TEST_F(SerialDevicesTest, AMachineWithoutSerialPortsListsNone) {
  fs::remove_all(root_ / "dev");
  EXPECT_TRUE(ListSerialDevices(root_.string()).empty());
}

}  // namespace
}  // namespace vesmer::dtl
