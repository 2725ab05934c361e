#include "dtl/ethernet_settings.h"

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

namespace vesmer::dtl {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

TEST(EthernetSettings, HostWithTheDefaultPortOrTheOneGiven) {
  const platform::Result<EthernetSettings> plain =
      ParseEthernetSettings("line 2", {{"type", "ethernet"}, {"host", "10.0.0.7"}});
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(plain->name, "line 2");
  EXPECT_EQ(plain->host, "10.0.0.7");
  EXPECT_EQ(plain->port, 44818);

  const platform::Result<EthernetSettings> named = ParseEthernetSettings(
      "bench", {{"HOST", "plc.example"}, {"Port", "2222"}, {"route", "1"}});
  ASSERT_TRUE(named.ok());
  EXPECT_EQ(named->host, "plc.example");
  EXPECT_EQ(named->port, 2222);
}

TEST(EthernetSettings, SectionsThatNameNoReachableProcessorGiveNoneAndSayWhy) {
  const std::pair<Keys, const char*> unusable[] = {
      {{{"type", "ethernet"}}, "no host= given"},
      {{{"host", ""}}, "no host= given"},
      {{{"host", "10.0.0.7"}, {"port", "0"}}, "port=0 is not a port from 1 to 65535"},
      {{{"host", "10.0.0.7"}, {"port", "65536"}}, "port=65536 is not a port from 1 to 65535"},
      {{{"host", "10.0.0.7"}, {"port", "44818x"}}, "port=44818x is not a port from 1 to 65535"},
      {{{"host", "10.0.0.7"}, {"port", "-1"}}, "port=-1 is not a port from 1 to 65535"},
      {{{"host", "10.0.0.7"}, {"port", ""}}, "port= is not a port from 1 to 65535"},
  };
  for (const auto& [keys, reason] : unusable) {
    const platform::Result<EthernetSettings> settings = ParseEthernetSettings("s", keys);
    EXPECT_FALSE(settings.ok()) << reason;
    EXPECT_EQ(settings.status().text(), reason);
  }
}

// The Drivers dialog checks each value as it is typed with the same words as the reading of the
// whole section.
TEST(EthernetSettings, OneValueAtATimeGivesTheSameReasons) {
  const std::tuple<const char*, const char*, const char*> values[] = {
      {"host", "", "no host= given"},
      {"host", "plc.example", ""},
      {"port", "0", "port=0 is not a port from 1 to 65535"},
      {"port", "65536", "port=65536 is not a port from 1 to 65535"},
      {"port", "", "port= is not a port from 1 to 65535"},
      {"PORT", "2222", ""},
      {"route", "anything", ""},
  };
  for (const auto& [key, value, reason] : values) {
    EXPECT_EQ(CheckEthernetValue(key, value).text(), reason) << key << "=" << value;
    if (std::string_view(key) == "route") continue;
    const Keys keys = std::string_view(key) == "host"
                          ? Keys{{key, value}}
                          : Keys{{"host", "10.0.0.7"}, {key, value}};
    const platform::Result<EthernetSettings> settings = ParseEthernetSettings("s", keys);
    EXPECT_EQ(settings.ok(), *reason == '\0');
    EXPECT_EQ(settings.status().text(), reason);
  }
}

// An edit rewrites the first line of a repeated key; the driver must read that line too.
TEST(EthernetSettings, ARepeatedKeyCountsByItsFirstLine) {
  const platform::Result<EthernetSettings> settings = ParseEthernetSettings(
      "s", {{"host", "10.0.0.7"}, {"port", "2222"}, {"host", "10.0.0.9"}, {"port", "x"}});
  ASSERT_TRUE(settings.ok()) << settings.status().text();
  EXPECT_EQ(settings->host, "10.0.0.7");
  EXPECT_EQ(settings->port, 2222);
}

}  // namespace
}  // namespace vesmer::dtl
