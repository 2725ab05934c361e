// Browsing for processors: ListIdentity over UDP to vesmer-sim on loopback.
#include "dtl/enip_browse.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
using namespace std::chrono_literals;

TEST(EnipBrowse, TheVirtualRackAnswersOverUdpOnItsOwnPortNumber) {
  SimServerProcess server;
  ASSERT_TRUE(server.running()) << server.greeting();
  const dtl::BrowseResult result =
      dtl::BrowseIdentities(SimServerProcess::kHost, server.port(), false, 10s);
  EXPECT_EQ(result.failure, "");
  ASSERT_EQ(result.devices.size(), 1u);
  const dtl::AnsweringDevice& device = result.devices[0];
  EXPECT_EQ(device.address, "127.0.0.1");
  EXPECT_EQ(device.identity.productName, "vesmer-sim virtual rack");
  EXPECT_EQ(device.identity.revisionMajor, 1);
  EXPECT_EQ(device.identity.revisionMinor, 0);
}

TEST(EnipBrowse, NoAnswerIsAnEmptyListAndAnUnknownHostIsNamed) {
  // A loopback UDP port that nothing serves.
  asio::io_context io;
  uint16_t port = 0;
  {
    asio::ip::udp::socket probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    port = probe.local_endpoint().port();
  }
  const dtl::BrowseResult silent = dtl::BrowseIdentities("127.0.0.1", port, false, 200ms);
  EXPECT_EQ(silent.failure, "");
  EXPECT_TRUE(silent.devices.empty());

  const dtl::BrowseResult unknown = dtl::BrowseIdentities("no-such-host.invalid", port, false, 200ms);
  EXPECT_TRUE(unknown.devices.empty());
  EXPECT_EQ(unknown.failure.rfind("cannot resolve no-such-host.invalid: ", 0), 0u) << unknown.failure;
}

}  // namespace
}  // namespace vesmer::integration
