#include "dtl/df1_settings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

namespace vesmer::dtl {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

TEST(Df1Settings, OnlyTheDeviceIsNeeded) {
  const platform::Result<Df1Settings> settings =
      ParseDf1Settings("bench", {{"type", "df1"}, {"device", "/dev/ttyUSB0"}});
  ASSERT_TRUE(settings.ok());
  EXPECT_EQ(settings->name, "bench");
  EXPECT_EQ(settings->device, "/dev/ttyUSB0");
  EXPECT_EQ(settings->serial.baud, 19200);
  EXPECT_EQ(settings->serial.parity, SerialParity::kNone);
  EXPECT_EQ(settings->checksum, Df1Checksum::kCrc);
  EXPECT_EQ(settings->source, 0);
  // 10 bits at 19200 baud.
  EXPECT_EQ(settings->limits.byteTime, std::chrono::nanoseconds(520833));
}

TEST(Df1Settings, EveryKeyInAnyCase) {
  const platform::Result<Df1Settings> settings = ParseDf1Settings("line",
                                                                  {{"DEVICE", " /dev/ttyS1 "},
                                                                   {"Baud", "9600"},
                                                                   {"parity", "Even"},
                                                                   {"checksum", "BCC"},
                                                                   {"source", "254"}});
  ASSERT_TRUE(settings.ok());
  EXPECT_EQ(settings->device, "/dev/ttyS1");
  EXPECT_EQ(settings->serial.baud, 9600);
  EXPECT_EQ(settings->serial.parity, SerialParity::kEven);
  EXPECT_EQ(settings->checksum, Df1Checksum::kBcc);
  EXPECT_EQ(settings->source, 254);
  // 11 bits with parity at 9600 baud.
  EXPECT_EQ(settings->limits.byteTime, std::chrono::nanoseconds(1145833));
}

TEST(Df1Settings, UnusableValuesGiveNoDriverAndSayWhy) {
  const std::pair<Keys, const char*> unusable[] = {
      {{}, "no device= given"},
      {{{"device", ""}}, "no device= given"},
      {{{"device", "/dev/ttyS0"}, {"baud", "19201"}}, "baud=19201 is not a standard rate"},
      {{{"device", "/dev/ttyS0"}, {"baud", "fast"}}, "baud=fast is not a standard rate"},
      {{{"device", "/dev/ttyS0"}, {"parity", "mark"}}, "parity=mark is not none, even or odd"},
      {{{"device", "/dev/ttyS0"}, {"checksum", "crc16"}}, "checksum=crc16 is not crc or bcc"},
      {{{"device", "/dev/ttyS0"}, {"source", "255"}},
       "source=255 is not a node number from 0 to 254"},
      {{{"device", "/dev/ttyS0"}, {"source", "-1"}},
       "source=-1 is not a node number from 0 to 254"},
      {{{"device", "/dev/ttyS0"}, {"source", "7x"}},
       "source=7x is not a node number from 0 to 254"},
  };
  for (const auto& [keys, reason] : unusable) {
    const platform::Result<Df1Settings> settings = ParseDf1Settings("line", keys);
    EXPECT_FALSE(settings.ok()) << reason;
    EXPECT_EQ(settings.status().text(), reason);
  }
  const platform::Result<Df1Settings> settings =
      ParseDf1Settings("line", {{"device", "/dev/ttyS0"}});
  EXPECT_TRUE(settings.ok());
  EXPECT_EQ(settings.status().text(), "");
}

// Each value checked alone, as the Drivers dialog does while it is typed, gives the reason the
// whole section gives.
TEST(Df1Settings, OneValueAtATimeGivesTheSameReasons) {
  const std::tuple<const char*, const char*> values[] = {
      {"device", ""},       {"device", "/dev/ttyS0"}, {"baud", "19201"},   {"baud", "9600"},
      {"Parity", "mark"},   {"parity", " EVEN "},     {"checksum", "crc16"}, {"checksum", "bcc"},
      {"source", "255"},    {"source", "-1"},         {"source", "7x"},    {"source", "254"},
  };
  for (const auto& [key, value] : values) {
    const Keys keys = std::string_view(key) == "device"
                          ? Keys{{key, value}}
                          : Keys{{"device", "/dev/ttyS0"}, {key, value}};
    EXPECT_EQ(CheckDf1Value(key, value).text(), ParseDf1Settings("line", keys).status().text())
        << key << "=" << value;
  }
  EXPECT_EQ(CheckDf1Value("baud", "19201").text(), "baud=19201 is not a standard rate");
  EXPECT_EQ(CheckDf1Value("stopbits", "2").text(), "");
}

}  // namespace
}  // namespace vesmer::dtl
