// Browsing for processors: ListIdentity over UDP to vesmer-sim on loopback.
#include "dtl/enip_browse.h"

#include <gtest/gtest.h>

#include <asio.hpp>

#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::SimServerProcess;
using namespace std::chrono_literals;

// The devices that answered; none when nothing could be asked.
std::vector<dtl::AnsweringDevice> DevicesOf(const dtl::BrowseResult& result) {
  // A failed result becomes an empty list, so a test can count devices without first asking
  // whether value() may be read.
  return result.ok() ? result.value() : std::vector<dtl::AnsweringDevice>();
}

TEST(EnipBrowse, TheVirtualRackAnswersOverUdpOnItsOwnPortNumber) {
  SimServerProcess server;
  ASSERT_TRUE(server.running()) << server.greeting();
  const dtl::BrowseResult result =
      dtl::BrowseIdentities(SimServerProcess::kHost, server.port(), false, 10s);
  EXPECT_EQ(result.status().text(), "");
  // Also guards the next line: after a failed browse the count is 0 and the test stops before
  // value() is called.
  ASSERT_EQ(DevicesOf(result).size(), 1u);
  const dtl::AnsweringDevice& device = result.value()[0];
  EXPECT_EQ(device.address, "127.0.0.1");
  EXPECT_EQ(device.identity.productName, "vesmer-sim virtual rack");
  EXPECT_EQ(device.identity.revisionMajor, 1);
  EXPECT_EQ(device.identity.revisionMinor, 0);
}

TEST(EnipBrowse, NoAnswerIsAnEmptyListAndAnUnknownHostIsNamed) {
  // A loopback UDP port that nothing serves.
  asio::io_context io;
  // Declared outside the block so that the number outlives the probe socket. The socket closes at
  // the end of the block, before the browse is sent.
  uint16_t port = 0;
  {
    asio::ip::udp::socket probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    port = probe.local_endpoint().port();
  }
  const dtl::BrowseResult silent = dtl::BrowseIdentities("127.0.0.1", port, false, 200ms);
  // Silence is not an error: the status stays empty and so does the list. An unknown host also
  // gives no devices, but says so in its status.
  EXPECT_EQ(silent.status().text(), "");
  EXPECT_TRUE(DevicesOf(silent).empty());

  const dtl::BrowseResult unknown = dtl::BrowseIdentities("no-such-host.invalid", port, false, 200ms);
  EXPECT_TRUE(DevicesOf(unknown).empty());
  // Only the start is compared, since the reason after it comes from the system's resolver. The
  // .invalid domain is reserved and never resolves.
  EXPECT_EQ(unknown.status().text().rfind("cannot resolve no-such-host.invalid: ", 0), 0u)
      << unknown.status().text();
}

}  // namespace
}  // namespace vesmer::integration
