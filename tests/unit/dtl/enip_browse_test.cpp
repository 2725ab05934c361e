/*
 * Checks the broadcast address worked out from an IPv4 address and mask, and the interfaces this
 * machine lists.
 */
#include "dtl/enip_browse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace vesmer::dtl {
namespace {

TEST(BroadcastAddress, TheHostPartAllOnes) {
  const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
      {"192.168.1.40", "255.255.255.0", "192.168.1.255"},
      {"10.20.30.40", "255.255.0.0", "10.20.255.255"},
      {"172.16.5.9", "255.255.255.252", "172.16.5.11"},
      {"10.0.0.1", "255.255.255.255", std::nullopt},
      {"fe80::1", "255.255.255.0", std::nullopt},
      {"10.0.0.1", "mask", std::nullopt},
  };
  for (const auto& [address, mask, broadcast] : cases) {
    EXPECT_EQ(BroadcastAddressOf(address, mask), broadcast) << address << "/" << mask;
  }
}

// No machine is sure to have a network beside loopback, but what is listed must be usable.
TEST(BroadcastAddress, ListedInterfacesCarryTheirBroadcastAddress) {
  // An empty list passes.
  for (const BroadcastInterface& interface : ListBroadcastInterfaces()) {
    EXPECT_FALSE(interface.name.empty());
    EXPECT_NE(interface.address.rfind("127.", 0), 0u) << interface.name;
    EXPECT_FALSE(interface.broadcast.empty()) << interface.name;
  }
}

}  // namespace
}  // namespace vesmer::dtl
