#include <gtest/gtest.h>

#include <memory>

#include "simserver/server.h"

namespace vesmer::simserver {
namespace {

// The server on the test clock: "a period apart" and "at once" are told apart by the clock
// alone, however slow the machine.
constexpr std::chrono::seconds kScan{60};

class ServiceSlots : public ::testing::Test {
 protected:
  ServiceSlots() {
    sim::RackConfig config;
    config.scanPeriod = kScan;
    server = Server::Listen(io, std::make_shared<sim::Rack>(config),
                            asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0), clock)
                 .value();
  }

  platform::ManualClock clock;
  asio::io_context io;
  std::unique_ptr<Server> server;
};

TEST_F(ServiceSlots, MessagesFollowingEachOtherAreServedAScanPeriodApart) {
  const auto first = server->NextServiceSlot();
  EXPECT_EQ(server->NextServiceSlot() - first, kScan);
  // Once the clock has passed the slots taken, the next message goes through at once.
  clock.Advance(3 * kScan);
  EXPECT_EQ(server->NextServiceSlot(), clock.Now());
}

TEST_F(ServiceSlots, ServedAtOnceEveryMessageGoesThroughAsItComes) {
  server->ServeAtOnce(true);
  const auto first = server->NextServiceSlot();
  const auto second = server->NextServiceSlot();
  EXPECT_LT(second - first, kScan);
  EXPECT_LE(second, clock.Now());

  server->ServeAtOnce(false);
  EXPECT_EQ(server->NextServiceSlot() - second, kScan);
}

}  // namespace
}  // namespace vesmer::simserver
