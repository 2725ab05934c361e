#include "dtl/library.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>

#include "dtl/failure_cause.h"
#include "dtl/pccc_packet.h"

namespace vesmer::dtl {
namespace {

using Bytes = std::vector<uint8_t>;

// A transport that keeps what it was given and answers only when the test says so.
class HeldTransport : public Transport {
 public:
  explicit HeldTransport(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  platform::Status Open() override {
    if (openResult == kDtlOk) return {};
    return {platform::Layer::kDriver, openResult, openFailure};
  }
  void Close() override { ++closes; }
  int Submit(uint8_t station, Bytes packet, int, DeliverReply deliver) override {
    if (refuse) return kDtlTransportRefused;
    stations.push_back(station);
    packets.push_back(packet);
    delivers.push_back(std::move(deliver));
    return kDtlOk;
  }

  // A well-formed reply to packet i with `data` and status `sts`.
  void Answer(size_t i, Bytes data, uint8_t sts = 0, uint8_t ext = 0) {
    Bytes reply{static_cast<uint8_t>(packets[i][0] | 0x40), sts, packets[i][2], packets[i][3]};
    if (sts == kStatusExtended) reply.push_back(ext);
    reply.insert(reply.end(), data.begin(), data.end());
    delivers[i](TransportReply{0, reply});
  }

  // Driving answers the last message, and notes what `done` said before and after.
  bool Drive(std::chrono::milliseconds slice, const std::function<bool()>& done) override {
    drivenFor.push_back(slice);
    doneSeen.push_back(done());
    Answer(packets.size() - 1, Bytes(42, 0x44));
    doneSeen.push_back(done());
    return true;
  }

  int openResult = kDtlOk;
  std::string openFailure;
  std::vector<std::chrono::milliseconds> drivenFor;
  std::vector<bool> doneSeen;
  bool refuse = false;
  int closes = 0;
  std::vector<uint8_t> stations;
  std::vector<Bytes> packets;
  std::vector<DeliverReply> delivers;

 private:
  std::string name_;
};

struct Completion {
  int calls = 0;
  int32_t status = -7;
  static void Callback(void* context, int32_t status) {
    auto* c = static_cast<Completion*>(context);
    ++c->calls;
    c->status = status;
  }
};

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto a = std::make_unique<HeldTransport>("alpha");
    auto b = std::make_unique<HeldTransport>("beta");
    alpha = a.get();
    beta = b.get();
    std::vector<std::unique_ptr<Transport>> list;
    list.push_back(std::move(a));
    list.push_back(std::move(b));
    library = std::make_unique<Library>(std::move(list), clock);
    ASSERT_EQ(library->Start(), kDtlOk);
    destination[0] = 100;
    destination[4] = 1;  // driver 1
    destination[8] = 5;  // station 5
  }

  int Send(const Bytes& frame, uint8_t* reply, uint32_t capacity, Completion& done) {
    replyLength = capacity;
    return library->SendPccc(destination, kPcccCommand, frame.data(),
                             static_cast<uint32_t>(frame.size()), reply, &replyLength, 5000,
                             &Completion::Callback, &done);
  }

  HeldTransport* alpha = nullptr;
  HeldTransport* beta = nullptr;
  platform::ManualClock clock;
  std::unique_ptr<Library> library;
  uint8_t destination[64] = {};
  uint32_t replyLength = 0;
  const Bytes read42{0xA2, 42, 9, 0xC0, 3, 0};
  const Bytes write2{0xAA, 2, 7, 0x89, 0, 0, 1, 2};
};

TEST_F(LibraryTest, EnumerationPutsNamesAtByte28OfEachEntry) {
  uint8_t table[16 * 64];
  std::memset(table, 0xCC, sizeof table);
  int32_t count = -1;
  ASSERT_EQ(library->EnumerateDrivers(table, &count, 5000), kDtlOk);
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(reinterpret_cast<char*>(table + 28), "alpha");
  EXPECT_STREQ(reinterpret_cast<char*>(table + 64 + 28), "beta");
  EXPECT_EQ(library->OpenDriver(0, "alpha", 5000), kDtlOk);
  EXPECT_EQ(library->OpenDriver(1, "alpha", 5000), kDtlDriverNameMismatch);
  EXPECT_EQ(library->OpenDriver(2, "gamma", 5000), kDtlBadDriverIndex);
}

TEST_F(LibraryTest, FailedOpenKeepsItsReasonUntilTheDriverOpens) {
  alpha->openResult = kDtlDriverOpenFailed;
  beta->openResult = kDtlTransportRefused;
  beta->openFailure = "line busy";
  EXPECT_EQ(library->OpenDriver(0, "alpha", 5000), kDtlDriverOpenFailed);
  EXPECT_EQ(library->OpenDriver(1, "beta", 5000), kDtlTransportRefused);
  const std::vector<DriverFailure> failures = library->OpenFailures();
  ASSERT_EQ(failures.size(), 2u);
  // A driver that gives no reason still has its failure told.
  EXPECT_EQ(failures[0].driver, "alpha");
  EXPECT_EQ(failures[0].cause.text(), "open failed with error 5");
  EXPECT_EQ(failures[1].driver, "beta");
  EXPECT_EQ(failures[1].cause.text(), "line busy");

  alpha->openResult = kDtlOk;
  EXPECT_EQ(library->OpenDriver(0, "alpha", 5000), kDtlOk);
  ASSERT_EQ(library->OpenFailures().size(), 1u);
  EXPECT_EQ(library->OpenFailures()[0].driver, "beta");
}

TEST_F(LibraryTest, SendIsRefusedForOtherAddressTypesAndClosedDrivers) {
  Completion done;
  uint8_t reply[42];
  EXPECT_EQ(Send(read42, reply, 42, done), kDtlDriverNotOpen);
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  destination[0] = 101;
  EXPECT_EQ(Send(read42, reply, 42, done), kDtlBadAddressType);
  destination[0] = 100;
  beta->refuse = true;
  EXPECT_EQ(Send(read42, reply, 42, done), kDtlTransportRefused);
  EXPECT_EQ(done.calls, 0);
  EXPECT_EQ(library->FailureCause(&done), DtlErrorCause(kDtlTransportRefused));
}

TEST_F(LibraryTest, PacketCarriesCommandFreshTransactionNumbersAndStation) {
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  Completion done;
  ASSERT_EQ(Send(write2, nullptr, 0, done), kDtlOk);
  ASSERT_EQ(Send(write2, nullptr, 0, done), kDtlOk);
  ASSERT_EQ(beta->packets.size(), 2u);
  const Bytes& p = beta->packets[0];
  EXPECT_EQ(p[0], 0x0F);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(Bytes(p.begin() + 4, p.end()), write2);
  const uint16_t tns0 = static_cast<uint16_t>(p[2] | p[3] << 8);
  const uint16_t tns1 = static_cast<uint16_t>(beta->packets[1][2] | beta->packets[1][3] << 8);
  EXPECT_EQ(static_cast<uint16_t>(tns0 + 1), tns1);
  EXPECT_EQ(beta->stations[0], 5);
}

TEST_F(LibraryTest, ReplyChecks) {
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  struct Case {
    const char* name;
    std::function<void(HeldTransport&)> answer;
    int32_t status;
    platform::Layer cause = platform::Layer::kDriver;
  };
  const Case cases[] = {
      {"good", [](HeldTransport& t) { t.Answer(0, Bytes(42, 0x5A)); }, kCompletionOk,
       platform::Layer::kNone},
      {"short data", [](HeldTransport& t) { t.Answer(0, Bytes(40, 0x5A)); },
       kCompletionWrongReplyLength},
      {"long data", [](HeldTransport& t) { t.Answer(0, Bytes(44, 0x5A)); },
       kCompletionWrongReplyLength},
      {"pccc error", [](HeldTransport& t) { t.Answer(0, {}, 0x10); },
       kCompletionPcccErrorBase | 0x10, platform::Layer::kPccc},
      {"extended error", [](HeldTransport& t) { t.Answer(0, {}, 0xF0, 0x06); },
       kCompletionPcccErrorBase | 0xF0 | 0x0600, platform::Layer::kPccc},
      {"wrong tns",
       [](HeldTransport& t) {
         Bytes r{0x4F, 0, static_cast<uint8_t>(t.packets[0][2] + 1), t.packets[0][3]};
         r.resize(46);
         t.delivers[0](TransportReply{0, r});
       },
       kCompletionMalformedReply},
      {"truncated header", [](HeldTransport& t) { t.delivers[0](TransportReply{0, {0x4F, 0}}); },
       kCompletionMalformedReply},
      {"transport failure",
       [](HeldTransport& t) { t.delivers[0](TransportReply{kCompletionConnectionLost, {}}); },
       kCompletionConnectionLost},
      {"transport failure with its cause",
       [](HeldTransport& t) {
         t.delivers[0](TransportReply{
             kCompletionConnectionLost,
             {},
             {platform::Layer::kConnection, 104, "connection lost to 10.0.0.9:44818"}});
       },
       kCompletionConnectionLost, platform::Layer::kConnection},
  };
  for (const Case& c : cases) {
    beta->packets.clear();
    beta->delivers.clear();
    Completion done;
    uint8_t reply[42];
    std::memset(reply, 0, sizeof reply);
    ASSERT_EQ(Send(read42, reply, 42, done), kDtlOk) << c.name;
    c.answer(*beta);
    EXPECT_EQ(done.calls, 1) << c.name;
    EXPECT_EQ(done.status, c.status) << c.name;
    EXPECT_EQ(library->FailureCause(&done).layer(), c.cause) << c.name;
    const bool good = c.status == kCompletionOk;
    EXPECT_EQ(replyLength, good ? 42u : 0u) << c.name;
    EXPECT_EQ(reply[0], good ? 0x5A : 0) << c.name;
  }
}

TEST_F(LibraryTest, AbandonedOrSupersededRepliesAreDroppedUnwritten) {
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  uint8_t reply[42] = {};
  Completion first;
  ASSERT_EQ(Send(read42, reply, 42, first), kDtlOk);
  library->Abandon(&first);
  beta->Answer(0, Bytes(42, 0x11));
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(reply[0], 0);

  Completion second;
  Completion third;
  ASSERT_EQ(Send(read42, reply, 42, second), kDtlOk);
  ASSERT_EQ(Send(read42, reply, 42, third), kDtlOk);
  beta->Answer(1, Bytes(42, 0x22));  // the reply to the superseded message
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(third.calls, 0);
  EXPECT_EQ(reply[0], 0);
  beta->Answer(2, Bytes(42, 0x33));
  EXPECT_EQ(third.calls, 1);
  EXPECT_EQ(reply[0], 0x33);
}

TEST_F(LibraryTest, DriveRunsTheDriverOfTheOutstandingMessageUntilItCompletes) {
  ASSERT_EQ(library->OpenDriver(0, "alpha", 5000), kDtlOk);
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  uint8_t reply[42] = {};
  Completion done;
  EXPECT_FALSE(library->Drive(&done, std::chrono::milliseconds(100)));  // nothing outstanding
  ASSERT_EQ(Send(read42, reply, 42, done), kDtlOk);
  EXPECT_TRUE(library->Drive(&done, std::chrono::milliseconds(100)));
  EXPECT_EQ(beta->drivenFor, std::vector{std::chrono::milliseconds(100)});
  EXPECT_EQ(beta->doneSeen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(alpha->drivenFor.empty());
  EXPECT_EQ(done.calls, 1);
  EXPECT_EQ(reply[0], 0x44);
  EXPECT_FALSE(library->Drive(&done, std::chrono::milliseconds(100)));  // completed already
}

TEST_F(LibraryTest, StopClosesOpenDrivers) {
  ASSERT_EQ(library->OpenDriver(0, "alpha", 5000), kDtlOk);
  library->Stop(0);
  EXPECT_EQ(alpha->closes, 1);
  EXPECT_EQ(beta->closes, 0);
  Completion done;
  EXPECT_EQ(Send(read42, nullptr, 0, done), kDtlNotStarted);
}

std::vector<TraceKind> Kinds(const std::vector<TraceEntry>& entries) {
  std::vector<TraceKind> kinds;
  for (const TraceEntry& e : entries) kinds.push_back(e.kind);
  return kinds;
}

TEST_F(LibraryTest, TraceKeepsEachPacketSentAndReceivedWithItsDriver) {
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  Completion done;
  uint8_t reply[42];
  ASSERT_EQ(Send(read42, reply, 42, done), kDtlOk);
  beta->Answer(0, Bytes(42, 0x5A));

  const std::vector<TraceEntry> entries = library->trace().EntriesAfter(0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kind, TraceKind::kPccc);
  EXPECT_EQ(entries[0].direction, TraceDirection::kSent);
  EXPECT_EQ(entries[0].driver, 1);
  EXPECT_EQ(entries[0].bytes, beta->packets[0]);
  Bytes answer{0x4F, 0, beta->packets[0][2], beta->packets[0][3]};
  answer.resize(4 + 42, 0x5A);
  EXPECT_EQ(entries[1].kind, TraceKind::kPccc);
  EXPECT_EQ(entries[1].direction, TraceDirection::kReceived);
  EXPECT_EQ(entries[1].bytes, answer);
  EXPECT_EQ(library->trace().driverNames(), (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(LibraryTest, TraceNotesEveryMessageThatGotNoUsableReply) {
  ASSERT_EQ(library->OpenDriver(1, "beta", 5000), kDtlOk);
  struct Case {
    const char* name;
    // Sends one message (or two) and ends it the case's way.
    std::function<void(Completion&)> run;
    std::vector<TraceKind> kinds;
    int32_t status;  // of the note
  };
  uint8_t reply[42];
  const auto send = [&](Completion& done) { return Send(read42, reply, 42, done); };
  const Case cases[] = {
      {"refused",
       [&](Completion& done) {
         beta->refuse = true;
         EXPECT_EQ(send(done), kDtlTransportRefused);
         beta->refuse = false;
       },
       {TraceKind::kPccc, TraceKind::kRefused},
       kDtlTransportRefused},
      {"transport failure",
       [&](Completion& done) {
         ASSERT_EQ(send(done), kDtlOk);
         beta->delivers.back()(TransportReply{kCompletionTimedOut, {}});
       },
       {TraceKind::kPccc, TraceKind::kFailed},
       kCompletionTimedOut},
      {"wrong length",
       [&](Completion& done) {
         ASSERT_EQ(send(done), kDtlOk);
         beta->Answer(beta->packets.size() - 1, Bytes(40, 0));
       },
       {TraceKind::kPccc, TraceKind::kPccc, TraceKind::kFailed},
       kCompletionWrongReplyLength},
      // The reply's own status byte tells; no note is added.
      {"pccc error",
       [&](Completion& done) {
         ASSERT_EQ(send(done), kDtlOk);
         beta->Answer(beta->packets.size() - 1, {}, 0x10);
       },
       {TraceKind::kPccc, TraceKind::kPccc},
       0},
      {"abandoned, then answered late",
       [&](Completion& done) {
         ASSERT_EQ(send(done), kDtlOk);
         library->Abandon(&done);
         beta->Answer(beta->packets.size() - 1, Bytes(42, 0));
       },
       {TraceKind::kPccc, TraceKind::kAbandoned, TraceKind::kPccc, TraceKind::kDropped},
       0},
      {"superseded",
       [&](Completion& done) {
         ASSERT_EQ(send(done), kDtlOk);
         ASSERT_EQ(send(done), kDtlOk);
       },
       {TraceKind::kPccc, TraceKind::kAbandoned, TraceKind::kPccc},
       0},
  };
  for (const Case& c : cases) {
    const uint64_t before = library->trace().LastSequence();
    Completion done;
    c.run(done);
    const std::vector<TraceEntry> entries = library->trace().EntriesAfter(before);
    EXPECT_EQ(Kinds(entries), c.kinds) << c.name;
    for (const TraceEntry& e : entries) {
      if (e.kind == TraceKind::kPccc) continue;
      // The note names the message by the transaction number of the first packet sent.
      EXPECT_EQ(e.tns, entries[0].bytes[2] | entries[0].bytes[3] << 8) << c.name;
      if (e.kind != TraceKind::kAbandoned && e.kind != TraceKind::kDropped) {
        EXPECT_EQ(e.status, c.status) << c.name;
      }
      // And by its packet, which a driver that traces its wire may never have written.
      if (e.kind != TraceKind::kDropped) {
        EXPECT_EQ(e.bytes, entries[0].bytes) << c.name;
      }
    }
  }
}

// A transport that writes its own wire messages into the trace, as the ethernet driver does.
class TappingTransport : public HeldTransport {
 public:
  using HeldTransport::HeldTransport;
  bool TapWire(WireTap tap) override {
    this->tap = std::move(tap);
    return true;
  }
  WireTap tap;
};

TEST(LibraryTrace, ADriverThatTapsItsWireIsTracedFromThereTimedOnTheGivenClock) {
  platform::ManualClock clock;
  auto owned = std::make_unique<TappingTransport>("wire");
  TappingTransport& wire = *owned;
  std::vector<std::unique_ptr<Transport>> list;
  list.push_back(std::move(owned));
  Library library(std::move(list), clock);
  ASSERT_EQ(library.Start(), kDtlOk);
  ASSERT_EQ(library.OpenDriver(0, "wire", 5000), kDtlOk);
  ASSERT_TRUE(wire.tap);

  uint8_t destination[64] = {100};
  uint8_t reply[42];
  uint32_t replyLength = 42;
  Completion done;
  const Bytes read42{0xA2, 42, 9, 0xC0, 3, 0};
  ASSERT_EQ(library.SendPccc(destination, kPcccCommand, read42.data(), 6, reply, &replyLength, 5000,
                             &Completion::Callback, &done),
            kDtlOk);
  clock.Advance(std::chrono::milliseconds(40));
  wire.tap(TraceDirection::kSent, Bytes{0x6F, 0x00});
  wire.delivers[0](TransportReply{kCompletionConnectionLost, {}});

  const std::vector<TraceEntry> entries = library.trace().EntriesAfter(0);
  EXPECT_EQ(Kinds(entries),
            (std::vector<TraceKind>{TraceKind::kEncapsulation, TraceKind::kFailed}));
  EXPECT_EQ(entries[0].bytes, (Bytes{0x6F, 0x00}));
  EXPECT_EQ(entries[0].driver, 0);
  EXPECT_EQ(entries[0].time - library.trace().start(), std::chrono::milliseconds(40));
}

}  // namespace
}  // namespace vesmer::dtl
