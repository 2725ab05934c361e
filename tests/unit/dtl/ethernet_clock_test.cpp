#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "dtl/dtl_api.h"
#include "dtl/ethernet_transport.h"
#include "ethernet_exchange_frames.h"
#include "platform/clock.h"

// The ethernet driver on a test clock, on its own thread and driven by its caller alike: a reply
// on its way ends the wait, and the timeout of a message the processor leaves unanswered passes
// on the clock at once, however long it is.
namespace vesmer::dtl {
namespace {

using testing::Bytes;
using testing::FakeEnipProcessor;
using testing::Packet;
using testing::ReplyTo;
using testing::TnsOf;

// Longer than any bound of real time below, so only the driver's clock can end it in time.
constexpr int kTimeoutMs = 60000;
// Bounds of real time that only a broken driver reaches.
constexpr std::chrono::seconds kNeverOnTheTestClock{10};
constexpr uint16_t kUnanswered = 7;

struct Mode {
  const char* name;
  bool driven;
};

class EthernetOnATestClock : public ::testing::TestWithParam<Mode> {
 protected:
  EthernetOnATestClock() { EXPECT_TRUE(driver_.Open().ok()); }

  TransportReply Exchange(uint16_t tns) {
    auto promise = std::make_shared<std::promise<TransportReply>>();
    std::future<TransportReply> delivered = promise->get_future();
    EXPECT_EQ(
        driver_.Submit(1, Packet(tns), kTimeoutMs,
                       [promise](TransportReply reply) { promise->set_value(std::move(reply)); }),
        kDtlOk);
    const auto ready = [&] {
      return delivered.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (GetParam().driven) {
      EXPECT_TRUE(driver_.Drive(2 * std::chrono::milliseconds(kTimeoutMs), ready));
    }
    if (delivered.wait_for(kNeverOnTheTestClock) != std::future_status::ready) {
      ADD_FAILURE() << "no delivery";
      return {-1, {}};
    }
    return delivered.get();
  }

  platform::ManualClock clock_;
  FakeEnipProcessor processor_{[](const Bytes& request, uint32_t) {
                                 if (TnsOf(request) == kUnanswered) return std::vector<Bytes>{};
                                 return std::vector<Bytes>{ReplyTo(request, {0x01, 0x00})};
                               },
                               false, &clock_};
  EthernetTransport driver_{
      EthernetSettings{.name = "plc", .host = "127.0.0.1", .port = processor_.port()}, clock_};
};

TEST_P(EthernetOnATestClock, AReplyEndsTheWaitAndSilenceLetsTheWholeTimeoutPass) {
  for (int round = 0; round < 2; ++round) {
    platform::Clock::TimePoint before = clock_.Now();
    const TransportReply reply = Exchange(static_cast<uint16_t>(round + 1));
    EXPECT_EQ(reply.failure, kCompletionOk) << reply.cause.Text();
    EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, static_cast<uint8_t>(round + 1), 0, 0x01, 0x00}));
    EXPECT_LT(clock_.Now() - before, std::chrono::milliseconds(kTimeoutMs));

    before = clock_.Now();
    const TransportReply silence = Exchange(kUnanswered);
    EXPECT_EQ(silence.failure, kCompletionTimedOut);
    EXPECT_EQ(silence.cause.text(), "no reply from 127.0.0.1:" + std::to_string(processor_.port()) +
                                        " within " + std::to_string(kTimeoutMs) + " ms");
    EXPECT_GE(clock_.Now() - before, std::chrono::milliseconds(kTimeoutMs));
  }
  EXPECT_EQ(processor_.connections(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, EthernetOnATestClock,
                         ::testing::Values(Mode{"OwnThread", false}, Mode{"Driven", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmer::dtl
