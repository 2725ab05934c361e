#include "dtl/ethernet_transport.h"

#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "dtl/dtl_api.h"
#include "ethernet_exchange_frames.h"

namespace vesmer::dtl {
namespace {

using testing::Bytes;
using testing::FakeEnipProcessor;
using testing::Packet;
using testing::ReplyTo;

// Waits that end only when the driver breaks its word; they never pass in a run that works.
constexpr std::chrono::seconds kNeverInPractice{10};

class EthernetTransportTest : public ::testing::Test {
 protected:
  std::unique_ptr<EthernetTransport> DriverFor(const FakeEnipProcessor& processor) {
    return std::make_unique<EthernetTransport>(
        EthernetSettings{.name = "plc", .host = "127.0.0.1", .port = processor.port()},
        platform::SystemClock());
  }

  // Submits one packet and returns the future of its delivery.
  std::future<TransportReply> Send(EthernetTransport& driver, const Bytes& packet,
                                   int timeoutMs = 5000, uint8_t station = 1) {
    auto promise = std::make_shared<std::promise<TransportReply>>();
    std::future<TransportReply> delivered = promise->get_future();
    EXPECT_EQ(
        driver.Submit(station, packet, timeoutMs,
                      [promise](TransportReply reply) { promise->set_value(std::move(reply)); }),
        kDtlOk);
    return delivered;
  }

  static TransportReply Await(std::future<TransportReply>& delivered) {
    if (delivered.wait_for(kNeverInPractice) != std::future_status::ready) {
      ADD_FAILURE() << "no delivery";
      return {-1, {}};
    }
    return delivered.get();
  }
};

TEST_F(EthernetTransportTest, EachMessageIsOneExecutePcccWhateverTheStation) {
  FakeEnipProcessor processor([](const Bytes& request, uint32_t) {
    return std::vector<Bytes>{ReplyTo(request, {0x34, 0x12})};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  for (const uint8_t station : {0, 1, 200}) {
    auto delivered = Send(*driver, Packet(0x0501), 5000, station);
    const TransportReply reply = Await(delivered);
    EXPECT_EQ(reply.failure, kCompletionOk);
    EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 0x01, 0x05, 0x34, 0x12}));
  }
  const std::vector<Bytes> requests = processor.requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0], enip::EncodeRegisterSession());
  for (size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i], enip::EncodeExecutePccc(FakeEnipProcessor::kSession, driver->requestor(),
                                                   Packet(0x0501)));
  }
  EXPECT_EQ(processor.connections(), 1);
}

// Opening reaches for nothing: a processor that refuses or is not there fails each message,
// saying why, and the driver stays open for the next one.
TEST_F(EthernetTransportTest, SessionRefusedOrNobodyListeningFailsEachMessageNotTheOpen) {
  FakeEnipProcessor refusing([](const Bytes&, uint32_t) { return std::vector<Bytes>{}; }, true);
  auto refused = DriverFor(refusing);
  EXPECT_TRUE(refused->Open().ok());
  const std::string where = "127.0.0.1:" + std::to_string(refusing.port());
  const platform::Status refusal(platform::Layer::kEncapsulation,
                                 enip::status::kInsufficientMemory,
                                 "session refused by " + where + " (encapsulation status 0x0002)");
  for (const uint16_t tns : {1, 2}) {
    auto delivered = Send(*refused, Packet(tns));
    const TransportReply reply = Await(delivered);
    EXPECT_EQ(reply.failure, kCompletionConnectionLost);
    EXPECT_EQ(reply.cause, refusal);
  }

  uint16_t closedPort = 0;
  {
    FakeEnipProcessor gone([](const Bytes&, uint32_t) { return std::vector<Bytes>{}; });
    closedPort = gone.port();
  }
  EthernetTransport nobody({.name = "plc", .host = "127.0.0.1", .port = closedPort},
                           platform::SystemClock());
  EXPECT_TRUE(nobody.Open().ok());
  auto delivered = Send(nobody, Packet(1));
  const TransportReply reply = Await(delivered);
  EXPECT_EQ(reply.failure, kCompletionConnectionLost);
  EXPECT_EQ(reply.cause.layer(), platform::Layer::kConnection);
  EXPECT_EQ(reply.cause.text(), "cannot connect to 127.0.0.1:" + std::to_string(closedPort) +
                                    ": Connection refused");
  nobody.Close();
  EXPECT_EQ(nobody.Submit(1, Packet(1), 5000, [](TransportReply) {}), kDtlDriverNotOpen);
}

// A processor whose network takes the connection but whose session does not come yet: each
// message gives up within the link's one-second wait and names it, while the connection goes
// on being made.
TEST_F(EthernetTransportTest, MessageWaitingForTheSessionGivesUpSoonAndNamesTheProcessor) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);  // the kernel takes the connection; nobody answers
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string where = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  EthernetTransport driver({.name = "plc", .host = "127.0.0.1", .port = ntohs(address.sin_port)},
                           platform::SystemClock());
  ASSERT_TRUE(driver.Open().ok());
  for (const uint16_t tns : {1, 2}) {
    auto delivered = Send(driver, Packet(tns));
    const TransportReply reply = Await(delivered);
    EXPECT_EQ(reply.failure, kCompletionConnectionLost);
    EXPECT_EQ(reply.cause.Text(), "connection: no EtherNet/IP session with " + where +
                                      " within 750 ms; still connecting");
  }
  driver.Close();
  ::close(listener);
}

TEST_F(EthernetTransportTest, ReplyWithAnotherTransactionNumberIsDroppedAndReadingGoesOn) {
  FakeEnipProcessor processor([](const Bytes& request, uint32_t) {
    return std::vector<Bytes>{ReplyTo(request, {0xEE, 0xEE}, 1), ReplyTo(request, {0x01, 0x00})};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto delivered = Send(*driver, Packet(0x0777));
  const TransportReply reply = Await(delivered);
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 0x77, 0x07, 0x01, 0x00}));
}

TEST_F(EthernetTransportTest, MessageSupersededWhileAwaitedNeverGetsTheLaterReply) {
  // The first request stays unanswered until the second comes; then both replies come, the
  // first one's late.
  Bytes first;
  std::promise<void> asked;
  FakeEnipProcessor processor([&first, &asked](const Bytes& request, uint32_t) {
    if (first.empty()) {
      first = request;
      asked.set_value();
      return std::vector<Bytes>{};
    }
    return std::vector<Bytes>{ReplyTo(first, {0xAA, 0xAA}), ReplyTo(request, {0xBB, 0xBB})};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto superseded = Send(*driver, Packet(10));
  // The first is on the wire before the second supersedes it.
  asked.get_future().wait();
  auto awaited = Send(*driver, Packet(11));
  EXPECT_EQ(Await(superseded).failure, kCompletionTimedOut);
  const TransportReply reply = Await(awaited);
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 11, 0, 0xBB, 0xBB}));
}

TEST_F(EthernetTransportTest, UnansweredMessageTimesOutAndTheConnectionStays) {
  int requests = 0;
  FakeEnipProcessor processor([&requests](const Bytes& request, uint32_t) {
    return ++requests == 2 ? std::vector<Bytes>{} : std::vector<Bytes>{ReplyTo(request)};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  // The first message makes the connection, so the short bound of the next one is all spent
  // waiting for its reply.
  auto first = Send(*driver, Packet(1));
  ASSERT_EQ(Await(first).failure, kCompletionOk);
  auto silent = Send(*driver, Packet(2), 20);
  EXPECT_EQ(Await(silent).failure, kCompletionTimedOut);
  auto next = Send(*driver, Packet(3));
  EXPECT_EQ(Await(next).failure, kCompletionOk);
  EXPECT_EQ(processor.connections(), 1);
}

struct BadReply {
  const char* name;
  Bytes (*reply)(const Bytes& request);
  platform::Layer cause = platform::Layer::kEncapsulation;
  int32_t failure = kCompletionMalformedReply;
};

const BadReply kBadReplies[] = {
    {"WrongItemCount",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[enip::kHeaderSize + 6] = 3;
       return frame;
     }},
    {"OtherRequestor",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[enip::kHeaderSize + 23] ^= 0xFF;
       return frame;
     }},
    {"CipError",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[enip::kHeaderSize + 18] = enip::cip_status::kServiceNotSupported;
       return frame;
     },
     platform::Layer::kCip, kCompletionCipErrorBase | enip::cip_status::kServiceNotSupported},
    // Announces far more than it sends: refused at once, not waited for.
    {"OversizedLength",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[2] = 0xFF;
       frame[3] = 0xFF;
       return frame;
     }},
    {"OtherEncapsulationCommand",
     [](const Bytes& request) {
       Bytes frame = ReplyTo(request);
       frame[0] = 0x70;
       return frame;
     }},
};

class EthernetTransportBadReply : public EthernetTransportTest,
                                  public ::testing::WithParamInterface<BadReply> {};

TEST_P(EthernetTransportBadReply, FailsTheMessageAndTheNextOneConnectsAgain) {
  int served = 0;
  FakeEnipProcessor processor([&served](const Bytes& request, uint32_t) {
    return std::vector<Bytes>{served++ == 0 ? GetParam().reply(request) : ReplyTo(request)};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto bad = Send(*driver, Packet(1));
  const TransportReply failed = Await(bad);
  EXPECT_EQ(failed.failure, GetParam().failure);
  EXPECT_EQ(failed.cause.layer(), GetParam().cause) << failed.cause.Text();
  auto next = Send(*driver, Packet(2));
  EXPECT_EQ(Await(next).failure, kCompletionOk);
  EXPECT_EQ(processor.connections(), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EthernetTransportBadReply, ::testing::ValuesIn(kBadReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EthernetTransportTest, LostConnectionFailsTheAwaitedMessageAndIsMadeAgainByTheNext) {
  std::promise<void> asked;
  bool first = true;
  FakeEnipProcessor processor([&](const Bytes& request, uint32_t) {
    if (std::exchange(first, false)) {
      asked.set_value();
      return std::vector<Bytes>{};
    }
    return std::vector<Bytes>{ReplyTo(request)};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto lost = Send(*driver, Packet(1));
  asked.get_future().wait();
  processor.Drop();
  EXPECT_EQ(Await(lost).failure, kCompletionConnectionLost);
  auto next = Send(*driver, Packet(2));
  EXPECT_EQ(Await(next).failure, kCompletionOk);

  // Lost while idle: the next message simply connects again.
  processor.Drop();
  auto again = Send(*driver, Packet(3));
  EXPECT_EQ(Await(again).failure, kCompletionOk);
  EXPECT_EQ(processor.connections(), 3);
}

TEST_F(EthernetTransportTest, CloseUnregistersTheSessionAndFailsWhatIsAwaited) {
  FakeEnipProcessor processor([](const Bytes&, uint32_t) { return std::vector<Bytes>{}; });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto awaited = Send(*driver, Packet(1));
  // The session is made by the message: closing unregisters it once it is there.
  ASSERT_EQ(processor.WaitForRequests(2).size(), 2u);
  driver->Close();
  EXPECT_EQ(Await(awaited).failure, kCompletionConnectionLost);
  EXPECT_EQ(driver->Submit(1, Packet(2), 5000, [](TransportReply) {}), kDtlDriverNotOpen);

  // Register, the awaited message, unregister.
  const std::vector<Bytes> requests = processor.WaitForRequests(3);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests.back(), enip::EncodeUnRegisterSession(FakeEnipProcessor::kSession));
}

// Once a caller drives the I/O, replies reach it on its own thread, and a reply that comes
// after its message was given up still never reaches a later message.
TEST_F(EthernetTransportTest, DrivenByTheCallerTheLateReplyOfASupersededMessageIsDropped) {
  Bytes first;
  FakeEnipProcessor processor([&first](const Bytes& request, uint32_t) {
    if (first.empty()) {
      first = request;
      return std::vector<Bytes>{};
    }
    return std::vector<Bytes>{ReplyTo(first, {0xAA, 0xAA}), ReplyTo(request, {0xBB, 0xBB})};
  });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  std::thread::id deliveredOn;
  auto superseded = Send(*driver, Packet(10));
  // The driver's thread makes the connection and sends the message; then the caller takes over.
  ASSERT_EQ(processor.WaitForRequests(2).size(), 2u);
  EXPECT_TRUE(driver->Drive(std::chrono::milliseconds(20), [] { return false; }));
  EXPECT_EQ(superseded.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  std::promise<TransportReply> promise;
  auto awaited = promise.get_future();
  ASSERT_EQ(driver->Submit(1, Packet(11), 5000,
                           [&](TransportReply reply) {
                             deliveredOn = std::this_thread::get_id();
                             promise.set_value(std::move(reply));
                           }),
            kDtlOk);
  EXPECT_TRUE(driver->Drive(kNeverInPractice, [&] {
    return awaited.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }));
  EXPECT_EQ(Await(superseded).failure, kCompletionTimedOut);
  const TransportReply reply = Await(awaited);
  EXPECT_EQ(reply.failure, kCompletionOk);
  EXPECT_EQ(reply.packet, (Bytes{0x4F, 0, 11, 0, 0xBB, 0xBB}));
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(EthernetTransportTest, DrivenByTheCallerCloseStillUnregistersAndFailsWhatIsAwaited) {
  FakeEnipProcessor processor([](const Bytes&, uint32_t) { return std::vector<Bytes>{}; });
  auto driver = DriverFor(processor);
  ASSERT_TRUE(driver->Open().ok());
  auto awaited = Send(*driver, Packet(1));
  // The driver's thread makes the session and sends the message; then the caller takes over.
  ASSERT_EQ(processor.WaitForRequests(2).size(), 2u);
  EXPECT_TRUE(driver->Drive(std::chrono::milliseconds(20), [] { return false; }));
  driver->Close();
  EXPECT_EQ(Await(awaited).failure, kCompletionConnectionLost);
  const std::vector<Bytes> requests = processor.WaitForRequests(3);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests.back(), enip::EncodeUnRegisterSession(FakeEnipProcessor::kSession));
}

// The trace keeps the messages as the network carries them: every one the driver writes or
// reads, whole, stale replies and the session's own messages included.
TEST_F(EthernetTransportTest, TheWireTapSeesEveryMessageWrittenAndReadWhole) {
  FakeEnipProcessor processor([](const Bytes& request, uint32_t) {
    return std::vector<Bytes>{ReplyTo(request, {0xEE, 0xEE}, 1), ReplyTo(request, {0x01, 0x00})};
  });
  auto driver = DriverFor(processor);
  std::mutex mutex;
  std::vector<std::pair<TraceDirection, Bytes>> seen;
  ASSERT_TRUE(driver->TapWire([&](TraceDirection direction, std::span<const uint8_t> message) {
    std::lock_guard guard(mutex);
    seen.emplace_back(direction, Bytes(message.begin(), message.end()));
  }));
  ASSERT_TRUE(driver->Open().ok());
  auto delivered = Send(*driver, Packet(0x0777));
  ASSERT_EQ(Await(delivered).failure, kCompletionOk);
  driver->Close();

  const std::vector<Bytes> requests = processor.WaitForRequests(3);
  std::lock_guard guard(mutex);
  ASSERT_EQ(seen.size(), 6u);
  constexpr auto kSent = TraceDirection::kSent;
  constexpr auto kReceived = TraceDirection::kReceived;
  EXPECT_EQ(seen[0], std::make_pair(kSent, requests[0]));  // RegisterSession
  EXPECT_EQ(seen[1].first, kReceived);
  EXPECT_EQ(enip::DecodeRegisterSessionReply(seen[1].second).session, FakeEnipProcessor::kSession);
  EXPECT_EQ(seen[2], std::make_pair(kSent, requests[1]));
  EXPECT_EQ(seen[3], std::make_pair(kReceived, ReplyTo(requests[1], {0xEE, 0xEE}, 1)));
  EXPECT_EQ(seen[4], std::make_pair(kReceived, ReplyTo(requests[1], {0x01, 0x00})));
  EXPECT_EQ(seen[5], std::make_pair(kSent, requests[2]));  // UnRegisterSession
}

}  // namespace
}  // namespace vesmer::dtl
