#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dtl/df1_transport.h"
#include "dtl/ethernet_transport.h"
#include "dtl/library.h"

namespace vesmer::dtl {
namespace {

std::vector<uint8_t> Destination(int32_t driver, uint8_t station, int32_t type = 100) {
  std::vector<uint8_t> record(kDestinationRecordSize);
  for (int i = 0; i < 4; ++i) {
    record[i] = static_cast<uint8_t>(type >> (8 * i));
    record[4 + i] = static_cast<uint8_t>(driver >> (8 * i));
  }
  record[8] = station;
  return record;
}

// The key names where messages to a destination go, so two programs with the same key reach
// the same station and two with different keys never do.
TEST(StationKey, SameForEveryWayToOneStationOtherForAnother) {
  char pattern[] = "/tmp/vesmer-station-key-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "ttyUSB0") << "";
  std::filesystem::create_symlink(folder / "ttyUSB0", folder / "by-id");

  const auto line = [](std::string name, std::filesystem::path device) {
    Df1Settings settings;
    settings.name = std::move(name);
    settings.device = device.string();
    return settings;
  };
  platform::ManualClock clock;
  std::vector<std::unique_ptr<Transport>> drivers;
  drivers.push_back(std::make_unique<EthernetTransport>(
      EthernetSettings{.name = "plc", .host = "10.0.0.5", .port = 44818, .openTimeout = {}},
      clock));
  drivers.push_back(std::make_unique<EthernetTransport>(
      EthernetSettings{.name = "other plc", .host = "10.0.0.6", .port = 44818, .openTimeout = {}},
      clock));
  drivers.push_back(std::make_unique<Df1Transport>(line("line", folder / "ttyUSB0"), clock));
  drivers.push_back(std::make_unique<Df1Transport>(line("same line", folder / "by-id"), clock));
  Library library(std::move(drivers), clock);
  const auto key = [&](int32_t driver, uint8_t station, int32_t type = 100) {
    return library.StationKey(Destination(driver, station, type).data());
  };

  EXPECT_EQ(key(0, 1), "ethernet 10.0.0.5:44818");
  // Over ethernet the host is the station: the station byte goes nowhere.
  EXPECT_EQ(key(0, 1), key(0, 7));
  EXPECT_NE(key(0, 1), key(1, 1));
  // Over a serial line the station picks the node; the device counts by its real path.
  EXPECT_EQ(key(2, 1), "df1 " + (folder / "ttyUSB0").string() + " node 1");
  EXPECT_EQ(key(2, 17), key(3, 17));
  EXPECT_NE(key(2, 1), key(2, 2));
  EXPECT_NE(key(2, 1), key(0, 1));
  // No driver, no station.
  EXPECT_EQ(key(4, 1), "");
  EXPECT_EQ(key(-1, 1), "");
  EXPECT_EQ(key(0, 1, 7), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vesmer::dtl
