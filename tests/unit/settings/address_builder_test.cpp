#include "settings/address_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace vesmer::settings {
namespace {

TEST(BuildAddressFromSettingsTest, FillsTypeDriverAndStationOnly) {
  AddressRecord record;
  record.bytes.fill(0xAA);
  ConnectionSettings settings;
  settings.DriverIndex = 0x01020304;
  settings.Station = 0x1FF;  // only the low byte is kept

  BuildAddressFromSettings(settings, record);

  const std::array<uint8_t, 9> head{100, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0xFF};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(record.bytes[i], head[i]) << "byte " << i;
  for (std::size_t i = head.size(); i < record.bytes.size(); ++i) {
    EXPECT_EQ(record.bytes[i], 0xAA) << "byte " << i;
  }
}

TEST(BuildAddressFromSettingsTest, NoDriverSelectedIsMinusOne) {
  AddressRecord record;
  ConnectionSettings settings;
  settings.DriverIndex = -1;
  BuildAddressFromSettings(settings, record);
  EXPECT_EQ(record.DriverIndex(), -1);
  EXPECT_EQ(record.bytes[4], 0xFF);
  EXPECT_EQ(record.bytes[7], 0xFF);
}

// The station byte of a station outside what Comm Setup accepts names another station: the
// record refuses to be sent until it is built again from one in range.
TEST(BuildAddressFromSettingsTest, StationOutsideItsRangeRefusesTheRecord) {
  const struct {
    int32_t station;
    std::string refusal;
  } cases[] = {
      {0, ""},
      {77, ""},
      {-1, "Station=-1 is outside 0 to 77; no frame is sent until it is corrected and saved"},
      {78, "Station=78 is outside 0 to 77; no frame is sent until it is corrected and saved"},
      {300, "Station=300 is outside 0 to 77; no frame is sent until it is corrected and saved"},
  };
  for (const auto& c : cases) {
    AddressRecord record;
    ConnectionSettings settings;
    settings.Station = c.station;
    BuildAddressFromSettings(settings, record);
    EXPECT_EQ(record.refusal, c.refusal) << c.station;
    settings.Station = 5;
    BuildAddressFromSettings(settings, record);
    EXPECT_EQ(record.refusal, "") << c.station;
  }
}

}  // namespace
}  // namespace vesmer::settings
