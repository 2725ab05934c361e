#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "dtl/dtl_api.h"
#include "dtl/ethernet_transport.h"
#include "ethernet_exchange_frames.h"
#include "platform/clock.h"

// The ethernet driver once the caller's thread runs its I/O: the same guarantees as with its own
// thread, on the path where the socket is read and written directly.
namespace vesmer::dtl {
namespace {

using testing::Bytes;
using testing::FakeEnipProcessor;
using testing::Packet;
using testing::ReplyTo;
using testing::TnsOf;

// Bounds that only a broken driver reaches.
constexpr std::chrono::seconds kNeverInPractice{10};

// Waits until thread `tid` of this process sleeps in the kernel (a join, a lock), or for a
// bound only a broken driver reaches.
bool WaitUntilBlocked(pid_t tid) {
  const std::string stat = "/proc/self/task/" + std::to_string(tid) + "/stat";
  const auto giveUp = std::chrono::steady_clock::now() + kNeverInPractice;
  while (std::chrono::steady_clock::now() < giveUp) {
    std::ifstream in(stat);
    const std::string line((std::istreambuf_iterator<char>(in)), {});
    // The state follows the command name, which is in parentheses and may hold any character.
    const size_t name = line.rfind(')');
    if (name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'S') return true;
    std::this_thread::yield();
  }
  return false;
}
// The exchange that hands the I/O over to the caller; the processor answers it plainly.
constexpr uint16_t kHandOverTns = 1;

class EthernetDrivenTest : public ::testing::Test {
 protected:
  // Opens a driver to `processor` and hands its I/O over with one exchange, so that what
  // follows runs on the caller's own path.
  std::unique_ptr<EthernetTransport> OpenDriven(const FakeEnipProcessor& processor,
                                                platform::Clock& clock = platform::SystemClock()) {
    auto driver = std::make_unique<EthernetTransport>(
        EthernetSettings{.name = "plc", .host = "127.0.0.1", .port = processor.port()}, clock);
    EXPECT_TRUE(driver->TapWire([this](TraceDirection direction, std::span<const uint8_t> m) {
      std::lock_guard guard(mutex_);
      tapped_.emplace_back(direction, Bytes(m.begin(), m.end()));
    }));
    EXPECT_TRUE(driver->Open().ok());
    EXPECT_EQ(Exchange(*driver, Packet(kHandOverTns)).failure, kCompletionOk);
    return driver;
  }

  // Submits `packet` and drives the I/O until its delivery: the driver itself must end the wait.
  static TransportReply Exchange(EthernetTransport& driver, const Bytes& packet,
                                 int timeoutMs = 5000) {
    const auto delivered = Submit(driver, packet, timeoutMs);
    EXPECT_TRUE(driver.Drive(kNeverInPractice, [&] { return delivered->has_value(); }));
    if (!delivered->has_value()) {
      ADD_FAILURE() << "no delivery";
      return {-1, {}};
    }
    return **delivered;
  }

  static std::shared_ptr<std::optional<TransportReply>> Submit(EthernetTransport& driver,
                                                               const Bytes& packet,
                                                               int timeoutMs = 5000) {
    auto delivered = std::make_shared<std::optional<TransportReply>>();
    EXPECT_EQ(driver.Submit(1, packet, timeoutMs,
                            [delivered](TransportReply reply) { *delivered = std::move(reply); }),
              kDtlOk);
    return delivered;
  }

  std::vector<std::pair<TraceDirection, Bytes>> Tapped() {
    std::lock_guard guard(mutex_);
    return tapped_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<TraceDirection, Bytes>> tapped_;
};

// The first message gets no answer until the second is sent; then its late reply comes first.
TEST_F(EthernetDrivenTest, TimeoutFiresAndTheLateReplyNeverReachesTheNextMessage) {
  Bytes unanswered;
  FakeEnipProcessor processor([&unanswered](const Bytes& request, uint32_t) {
    switch (TnsOf(request)) {
      case 10:
        unanswered = request;
        return std::vector<Bytes>{};
      case 11:
        return std::vector<Bytes>{ReplyTo(unanswered, {0xAA, 0xAA}),
                                  ReplyTo(request, {0xBB, 0xBB})};
      default:
        return std::vector<Bytes>{ReplyTo(request)};
    }
  });
  auto driver = OpenDriven(processor);

  const TransportReply timedOut = Exchange(*driver, Packet(10), 20);
  EXPECT_EQ(timedOut.failure, kCompletionTimedOut);
  EXPECT_EQ(timedOut.cause.text(),
            "no reply from 127.0.0.1:" + std::to_string(processor.port()) + " within 20 ms");
  const TransportReply reply = Exchange(*driver, Packet(11));
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 11, 0, 0xBB, 0xBB}));
  EXPECT_EQ(processor.connections(), 1);
}

TEST_F(EthernetDrivenTest, TheWireTapSeesEveryMessageWholeAndOnlyTheAwaitedReplyIsTaken) {
  FakeEnipProcessor processor([](const Bytes& request, uint32_t) {
    return std::vector<Bytes>{ReplyTo(request, {0xEE, 0xEE}, 1), ReplyTo(request, {0x01, 0x00})};
  });
  auto driver = OpenDriven(processor);
  const size_t before = Tapped().size();

  const TransportReply reply = Exchange(*driver, Packet(0x0777));
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 0x77, 0x07, 0x01, 0x00}));
  const std::vector<Bytes> requests = processor.WaitForRequests(3);
  ASSERT_EQ(requests.size(), 3u);
  const auto tapped = Tapped();
  // The request, then both replies, as the network carried them.
  ASSERT_EQ(tapped.size(), before + 3);
  EXPECT_EQ(tapped[before], std::make_pair(TraceDirection::kSent, requests[2]));
  EXPECT_EQ(tapped[before + 1],
            std::make_pair(TraceDirection::kReceived, ReplyTo(requests[2], {0xEE, 0xEE}, 1)));
  EXPECT_EQ(tapped[before + 2],
            std::make_pair(TraceDirection::kReceived, ReplyTo(requests[2], {0x01, 0x00})));
}

struct BrokenStream {
  const char* name;
  Bytes (*reply)(const Bytes& request);
  int32_t failure;
};

const BrokenStream kBrokenStreams[] = {
    {"UndecodableReply",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[enip::kHeaderSize + 6] = 3;  // item count
       return frame;
     },
     kCompletionMalformedReply},
    // Announces far more than any message holds: refused at once, not waited for.
    {"OversizedLength",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[2] = 0xFF;
       frame[3] = 0xFF;
       return frame;
     },
     kCompletionMalformedReply},
    // The processor hangs up instead of answering.
    {"LostConnection", nullptr, kCompletionConnectionLost},
};

class EthernetDrivenBrokenStream : public EthernetDrivenTest,
                                   public ::testing::WithParamInterface<BrokenStream> {};

TEST_P(EthernetDrivenBrokenStream, FailsTheAwaitedMessageAndTheNextOneConnectsAgain) {
  constexpr uint16_t kSpoiled = 2;
  const BrokenStream& broken = GetParam();
  FakeEnipProcessor processor([&broken](const Bytes& request, uint32_t) {
    if (TnsOf(request) != kSpoiled) return std::vector<Bytes>{ReplyTo(request)};
    if (!broken.reply) return std::vector<Bytes>{};
    return std::vector<Bytes>{broken.reply(request)};
  });
  auto driver = OpenDriven(processor);

  const auto delivered = Submit(*driver, Packet(kSpoiled));
  processor.WaitForRequests(3);
  if (!broken.reply) processor.HangUp();
  EXPECT_TRUE(driver->Drive(kNeverInPractice, [&] { return delivered->has_value(); }));
  ASSERT_TRUE(delivered->has_value());
  EXPECT_EQ((*delivered)->failure, broken.failure) << (*delivered)->cause.Text();
  EXPECT_EQ(Exchange(*driver, Packet(3)).failure, kCompletionOk);
  EXPECT_EQ(processor.connections(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EthernetDrivenBrokenStream, ::testing::ValuesIn(kBrokenStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// Nobody ran the I/O while the processor hung up: the next message notices before it is sent
// and goes out on a new connection rather than fail on the dead one.
TEST_F(EthernetDrivenTest, ConnectionLostWhileIdleIsMadeAgainByTheNextMessage) {
  platform::ManualClock clock;
  FakeEnipProcessor processor(
      [](const Bytes& request, uint32_t) {
        return std::vector<Bytes>{ReplyTo(request, {0x01, 0x00})};
      },
      false, &clock);
  auto driver = OpenDriven(processor, clock);
  processor.HangUpAndWaitTillTheClientKnows();
  // Idle for longer than a burst of frames lasts between them.
  clock.Advance(std::chrono::milliseconds(5));
  const TransportReply reply = Exchange(*driver, Packet(2));
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 2, 0, 0x01, 0x00}));
  EXPECT_EQ(processor.connections(), 2);
}

// The driver's own thread lost the connection and, still busy with that, had not yet sent the
// message posted to it when the caller took the I/O over: the caller's drive sends it.
TEST_F(EthernetDrivenTest, AMessageTheDriversThreadLeftQueuedGoesOutOnceTheCallerDrives) {
  FakeEnipProcessor processor([](const Bytes& request, uint32_t) {
    if (TnsOf(request) == 5) return std::vector<Bytes>{};
    return std::vector<Bytes>{ReplyTo(request, {0x01, 0x00})};
  });
  EthernetTransport driver(
      EthernetSettings{.name = "plc", .host = "127.0.0.1", .port = processor.port()},
      platform::SystemClock());
  ASSERT_TRUE(driver.Open().ok());

  std::mutex mutex;
  std::condition_variable changed;
  bool delivering = false;
  bool released = false;
  ASSERT_EQ(driver.Submit(1, Packet(5), 5000,
                          [&](TransportReply) {
                            std::unique_lock lock(mutex);
                            delivering = true;
                            changed.notify_all();
                            changed.wait(lock, [&] { return released; });
                          }),
            kDtlOk);
  processor.WaitForRequests(2);
  processor.HangUp();
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, kNeverInPractice, [&] { return delivering; }));
  }
  const auto delivered = Submit(driver, Packet(6));
  const pid_t caller = gettid();
  std::thread release([&] {
    // The thread finishes only once the caller is blocked taking the I/O over from it.
    EXPECT_TRUE(WaitUntilBlocked(caller));
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  });
  EXPECT_TRUE(driver.Drive(kNeverInPractice, [&] { return delivered->has_value(); }));
  release.join();
  ASSERT_TRUE(delivered->has_value());
  EXPECT_EQ((*delivered)->failure, kCompletionOk);
  EXPECT_EQ((*delivered)->packet, (Bytes{0x4F, 0, 6, 0, 0x01, 0x00}));
  EXPECT_EQ(processor.connections(), 2);
}

// A reply on its way while the driver's thread hands the I/O over to the caller, whichever of
// the two then reads it: it is delivered once, to its own message, and the caller's next
// message gets its own reply on the same connection.
struct HandOverMoment {
  const char* name;
  // The reply leaves only once the caller waits, in the hand-over or in its drive.
  bool onceTheCallerWaits;
};

class EthernetHandOver : public EthernetDrivenTest,
                         public ::testing::WithParamInterface<HandOverMoment> {};

TEST_P(EthernetHandOver, AReplyInFlightIsDeliveredOnceToItsOwnMessage) {
  constexpr uint16_t kInFlight = 5;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  FakeEnipProcessor processor([released](const Bytes& request, uint32_t) {
    const uint16_t tns = TnsOf(request);
    if (tns == kInFlight) released.wait();
    return std::vector<Bytes>{ReplyTo(request, {static_cast<uint8_t>(tns), 0})};
  });
  EthernetTransport driver(
      EthernetSettings{.name = "plc", .host = "127.0.0.1", .port = processor.port()},
      platform::SystemClock());
  ASSERT_TRUE(driver.Open().ok());

  std::mutex mutex;
  std::vector<TransportReply> delivered;
  ASSERT_EQ(driver.Submit(1, Packet(kInFlight), 5000,
                          [&](TransportReply reply) {
                            std::lock_guard guard(mutex);
                            delivered.push_back(std::move(reply));
                          }),
            kDtlOk);
  // The driver's thread has sent it: the processor holds its reply.
  processor.WaitForRequests(2);
  const pid_t caller = gettid();
  const bool onceTheCallerWaits = GetParam().onceTheCallerWaits;
  std::thread releaser([&] {
    if (onceTheCallerWaits) {
      EXPECT_TRUE(WaitUntilBlocked(caller));
    }
    release.set_value();
  });
  EXPECT_TRUE(driver.Drive(kNeverInPractice, [&] {
    std::lock_guard guard(mutex);
    return !delivered.empty();
  }));
  releaser.join();

  const TransportReply next = Exchange(driver, Packet(6));
  EXPECT_EQ(next.failure, kCompletionOk);
  EXPECT_EQ(next.packet, (Bytes{0x4F, 0, 6, 0, 6, 0}));
  std::lock_guard guard(mutex);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].failure, kCompletionOk) << delivered[0].cause.Text();
  EXPECT_EQ(delivered[0].packet, (Bytes{0x4F, 0, kInFlight, 0, kInFlight, 0}));
  EXPECT_EQ(processor.connections(), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherMoment, EthernetHandOver,
                         ::testing::Values(HandOverMoment{"RightAway", false},
                                           HandOverMoment{"OnceTheCallerWaits", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmer::dtl
