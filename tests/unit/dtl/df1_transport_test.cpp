#include "dtl/df1_transport.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "df1_line_fixture.h"
#include "dtl/df1_deframer.h"

namespace vesmer::dtl::test {
namespace {

class Df1RackLineTest : public Df1LineTest, public ::testing::WithParamInterface<Df1Checksum> {};

TEST_P(Df1RackLineTest, WordsRoundTripThroughTheRack) {
  ServeRack({.checksum = GetParam()});
  EXPECT_EQ(Exchange(kWriteN7), kCompletionOk);
  uint8_t reply[4] = {};
  EXPECT_EQ(Exchange(kReadN7, reply, 4), kCompletionOk);
  EXPECT_EQ(Bytes(reply, reply + 4), kN7Words);
  EXPECT_EQ(port->CommandsServed(), 2u);
  EXPECT_EQ(driver->LinkStats().naksSent, 0u);
}

INSTANTIATE_TEST_SUITE_P(Checksums, Df1RackLineTest,
                         ::testing::Values(Df1Checksum::kCrc, Df1Checksum::kBcc));

// Each byte takes its ten bits' time, in both directions: the command, its ACK and the reply
// before the message completes; the driver's ACK of the reply after.
TEST_F(Df1LineTest, APacedLineTakesEachBytesTime) {
  constexpr int kBaud = 9600;
  constexpr uint64_t kLastAck = 2;
  ServeRack({.baud = kBaud});
  ASSERT_EQ(Exchange(kWriteN7), kCompletionOk);
  const uint64_t before = port->LineBytes() + kLastAck;
  const platform::Clock::TimePoint start = clock.Now();
  uint8_t reply[4] = {};
  ASSERT_EQ(Exchange(kReadN7, reply, 4), kCompletionOk);
  const platform::Clock::Duration took = clock.Now() - start;
  EXPECT_EQ(Bytes(reply, reply + 4), kN7Words);
  const uint64_t crossed = port->LineBytes() - before;
  EXPECT_GE(crossed, kReadN7.size() + kN7Words.size());
  EXPECT_GE(took, std::chrono::nanoseconds(crossed * 10 * 1'000'000'000 / kBaud));
}

TEST_F(Df1LineTest, StationDigitsAreOctalOnTheWire) {
  ServeRack({.node = 15});
  EXPECT_EQ(Exchange(kWriteN7, nullptr, 0, /*station=*/17), kCompletionOk);
  EXPECT_EQ(port->CommandsServed(), 1u);
  // Digits 8 and 9 are no octal number: the message fails, saying so, before anything is sent.
  for (const uint8_t station : {18, 9}) {
    Completion done;
    ASSERT_EQ(Send(kWriteN7, nullptr, 0, done, station), kDtlOk);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(done.status, kCompletionConnectionLost);
    EXPECT_EQ(library->FailureCause(&done).Text(),
              "df1: station " + std::to_string(station) + " is not an octal number");
  }
  // Station 16 is node 14, which nobody answers.
  EXPECT_EQ(Exchange(kWriteN7, nullptr, 0, 16), kCompletionTimedOut);
  EXPECT_EQ(port->CommandsServed(), 1u);
}

// A line fault the link-control rules get over: the message completes, the line stays usable.
struct RecoveredFault {
  const char* name;
  Df1LineFaults faults;
  std::function<void(const Df1LinkStats&)> showsRecovery;
};

class Df1RecoveryTest : public Df1LineTest,
                        public ::testing::WithParamInterface<RecoveredFault> {};

TEST_P(Df1RecoveryTest, MessageCompletesDespiteTheFault) {
  ServeRack();
  ASSERT_EQ(Exchange(kWriteN7), kCompletionOk);
  port->SetFaults(GetParam().faults);
  uint8_t reply[4] = {};
  EXPECT_EQ(Exchange(kReadN7, reply, 4), kCompletionOk);
  EXPECT_EQ(Bytes(reply, reply + 4), kN7Words);

  uint8_t again[4] = {};
  EXPECT_EQ(Exchange(kReadN7, again, 4), kCompletionOk);
  EXPECT_EQ(Bytes(again, again + 4), kN7Words);
  EXPECT_EQ(port->CommandsServed(), 3u);
  const Df1LineFaults left = port->faults();
  EXPECT_EQ(left.nakFrames + left.withheldAcks + left.corruptReplies + left.duplicateReplies +
                left.cutReplies,
            0);
  GetParam().showsRecovery(driver->LinkStats());
}

INSTANTIATE_TEST_SUITE_P(
    LineFaults, Df1RecoveryTest,
    ::testing::Values(
        RecoveredFault{"NakThenGood", {.nakFrames = 1},
                       [](const Df1LinkStats& s) { EXPECT_GE(s.resends, 1u); }},
        RecoveredFault{"NoAckThenEnquiryThenAck", {.withheldAcks = 1},
                       [](const Df1LinkStats& s) { EXPECT_GE(s.enquiriesSent, 1u); }},
        RecoveredFault{"BadChecksumReplyIsRefused", {.corruptReplies = 2},
                       [](const Df1LinkStats& s) {
                         EXPECT_GE(s.naksSent, 2u);
                         EXPECT_GE(s.badFrames, 2u);
                       }},
        RecoveredFault{"DuplicateReplyIsDropped", {.duplicateReplies = 1},
                       [](const Df1LinkStats& s) { EXPECT_EQ(s.duplicatesDropped, 1u); }},
        RecoveredFault{"ReplyCutInHalf", {.cutReplies = 1},
                       [](const Df1LinkStats& s) { EXPECT_GE(s.badFrames, 1u); }},
        RecoveredFault{"NoiseBeforeReplies", {.noiseBytes = 9},
                       [](const Df1LinkStats& s) { EXPECT_GE(s.garbageBytes, 18u); }}),
    [](const ::testing::TestParamInfo<RecoveredFault>& info) { return info.param.name; });

TEST_F(Df1LineTest, SilentLineFailsAfterTheEnquiries) {
  ServeRack();
  port->SetFaults({.silent = true});
  const platform::Clock::TimePoint start = clock.Now();
  EXPECT_EQ(Exchange(kReadN7, nullptr, 4), kCompletionTimedOut);
  EXPECT_EQ(driver->LinkStats().enquiriesSent, 3u);
  // Given up by link control after four acknowledgement timeouts, long before the reply bound.
  EXPECT_GE(clock.Now() - start, 4 * kAckTimeout);
  EXPECT_LT(clock.Now() - start, std::chrono::milliseconds(kMessageTimeoutMs));

  port->SetFaults({});
  EXPECT_EQ(Exchange(kWriteN7), kCompletionOk);
}

TEST_F(Df1LineTest, FrameRefusedEveryTimeFailsAfterTheResends) {
  ServeRack();
  port->SetFaults({.nakFrames = 100});
  EXPECT_EQ(Exchange(kWriteN7), kCompletionConnectionLost);
  EXPECT_EQ(driver->LinkStats().resends, 3u);
  EXPECT_EQ(port->CommandsServed(), 0u);
}

TEST_F(Df1LineTest, FailuresOfTheLineNameTheirCause) {
  ServeRack();
  struct Case {
    Df1LineFaults faults;
    std::string cause;
  };
  const std::string line = " on " + driver->Address();
  const Case cases[] = {
      {{.silent = true}, "df1: no answer from node 1 after 3 enquiries"},
      {{.nakFrames = 100}, "df1: NAK after 3 resends" + line},
  };
  for (const Case& c : cases) {
    port->SetFaults(c.faults);
    Completion done;
    ASSERT_EQ(Send(kWriteN7, nullptr, 0, done), kDtlOk);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(library->FailureCause(&done).Text(), c.cause);
  }
  port->SetFaults({});
  Completion done;
  ASSERT_EQ(Send(kWriteN7, nullptr, 0, done), kDtlOk);
  ASSERT_TRUE(done.Wait());
  EXPECT_TRUE(library->FailureCause(&done).ok());
}

// The station sends its reply again after each NAK; once every one has failed its checksum
// the message fails, saying so, long before the reply bound.
TEST_F(Df1LineTest, ReplyNeverArrivingIntactFailsOnceEveryResendFailedItsChecksum) {
  struct Case {
    Df1Checksum checksum;
    const char* name;
  };
  for (const Case c : {Case{Df1Checksum::kCrc, "CRC"}, Case{Df1Checksum::kBcc, "BCC"}}) {
    ServeRack({.checksum = c.checksum});
    port->SetFaults({.corruptReplies = 100});
    const platform::Clock::TimePoint start = clock.Now();
    Completion done;
    ASSERT_EQ(Send(kWriteN7, nullptr, 0, done), kDtlOk);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(done.status, kCompletionMalformedReply);
    EXPECT_EQ(library->FailureCause(&done).Text(),
              std::string("df1: every reply from node 1 failed its ") + c.name);
    EXPECT_LT(clock.Now() - start, std::chrono::milliseconds(kMessageTimeoutMs));
    // The port gives its reply up after its own resends.
    EXPECT_EQ(driver->LinkStats().naksSent, 4u);

    port->SetFaults({});
    EXPECT_EQ(Exchange(kWriteN7), kCompletionOk);
    library.reset();
    port->Stop();
  }
}

// The device is named by a link, as /dev/serial/by-id names an adapter: the line goes away,
// comes back behind the same name, and the next message opens it again.
TEST_F(Df1LineTest, LineThatGoesAwayFailsItsMessagesUntilTheDeviceIsBack) {
  char folder[] = "/tmp/df1-line-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string device = std::string(folder) + "/adapter";
  // The port off the test clock: what the driver sends it stays owed, so the driver's time
  // stands still until the line goes.
  port = std::make_unique<Df1RackPort>(rack, Df1RackPortOptions{}, platform::SystemClock());
  platform::Result<std::string> path = port->StartOnPseudoTerminal();
  ASSERT_TRUE(path.ok());
  ASSERT_EQ(symlink(path->c_str(), device.c_str()), 0);
  OpenDriver(device);
  ASSERT_EQ(Exchange(kWriteN7), kCompletionOk);

  port->SetFaults({.silent = true});
  Completion done;
  ASSERT_EQ(Send(kWriteN7, nullptr, 0, done), kDtlOk);
  port->Stop();
  ASSERT_TRUE(done.Wait());
  EXPECT_EQ(done.status, kCompletionConnectionLost);
  EXPECT_EQ(library->FailureCause(&done).Text(), "df1: serial line " + device + " lost");

  unlink(device.c_str());
  Completion absent;
  ASSERT_EQ(Send(kWriteN7, nullptr, 0, absent), kDtlOk);
  ASSERT_TRUE(absent.Wait());
  EXPECT_EQ(absent.status, kCompletionConnectionLost);
  EXPECT_EQ(library->FailureCause(&absent).Text(),
            "df1: cannot open " + device + ": No such file or directory");

  port = std::make_unique<Df1RackPort>(rack, Df1RackPortOptions{}, platform::SystemClock());
  path = port->StartOnPseudoTerminal();
  ASSERT_TRUE(path.ok());
  ASSERT_EQ(symlink(path->c_str(), device.c_str()), 0);
  EXPECT_EQ(Exchange(kWriteN7), kCompletionOk);
  EXPECT_EQ(port->CommandsServed(), 1u);
  unlink(device.c_str());
  rmdir(folder);
}

// Opening takes only the settings; a device that cannot be used fails each message with the
// device and the system's reason.
TEST_F(Df1LineTest, DeviceThatCannotBeUsedFailsEachMessageNotTheOpen) {
  struct Case {
    const char* device;
    std::string reason;
  };
  const Case cases[] = {
      {"/nonexistent/ttyUSB9", "No such file or directory"},
      {"/dev/null", std::strerror(ENOTTY)},
  };
  for (const Case& c : cases) {
    Df1Settings settings;
    settings.name = "nowhere";
    settings.device = c.device;
    Df1Transport transport(settings, clock);
    EXPECT_EQ(transport.Submit(1, Bytes{0x0F, 0, 1, 0, 0xA2}, 100, [](TransportReply) {}),
              kDtlDriverNotOpen);
    EXPECT_TRUE(transport.Open().ok()) << c.device;
    const std::string cause = "cannot open " + std::string(c.device) + ": " + c.reason;
    for (int attempt = 0; attempt < 2; ++attempt) {
      TransportReply got{-1, {}};
      EXPECT_EQ(transport.Submit(1, Bytes{0x0F, 0, 1, 0, 0xA2}, 100,
                                 [&got](TransportReply reply) { got = std::move(reply); }),
                kDtlOk);
      EXPECT_EQ(got.failure, kCompletionConnectionLost) << c.device;
      EXPECT_EQ(got.cause.text(), cause);
    }
  }
}

// The processor's end played by the test itself, byte by byte. The script answers every
// frame it reads, so the driver's waits are owed an answer for as long as it runs.
class Df1ScriptedLineTest : public Df1LineTest {
 protected:
  void SetUp() override {
    clock.WorkTaken();
    master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    OpenDriver(ptsname(master), Df1Checksum::kCrc, /*source=*/5);
  }
  void TearDown() override {
    clock.WorkDone();
    Df1LineTest::TearDown();
    close(master);
  }

  // The next good frame the driver sends; link symbols before it are skipped.
  Bytes ReadFrame() {
    Df1Deframer deframer(Df1Checksum::kCrc);
    while (true) {
      pollfd ready{master, POLLIN, 0};
      if (poll(&ready, 1, 20000) != 1) {
        ADD_FAILURE() << "the driver sent no frame";
        return {};
      }
      uint8_t byte;
      if (read(master, &byte, 1) != 1) return {};
      for (Df1Event& event : deframer.Feed(Bytes{byte})) {
        if (event.kind == Df1Event::Kind::kFrame) return event.application;
      }
    }
  }
  // The driver's reader settles what it reads, these bytes too.
  void Write(const Bytes& bytes) {
    clock.WorkTaken(bytes.size());
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void WriteReply(uint8_t destination, uint8_t source, uint16_t tns, const Bytes& data) {
    Bytes packet{0x4F, 0x00, static_cast<uint8_t>(tns), static_cast<uint8_t>(tns >> 8)};
    packet.insert(packet.end(), data.begin(), data.end());
    Write(EncodeDf1Frame(BuildDf1Application(destination, source, packet), Df1Checksum::kCrc));
  }

  int master = -1;
};

TEST_F(Df1ScriptedLineTest, OnlyTheReplyToTheAwaitedMessageIsTaken) {
  Completion done;
  uint8_t reply[4] = {};
  ASSERT_EQ(Send(kReadN7, reply, 4, done, /*station=*/17), kDtlOk);
  const Bytes command = ReadFrame();
  ASSERT_EQ(command.size(), 2 + 4 + kReadN7.size());
  EXPECT_EQ(command[0], 15);  // DST
  EXPECT_EQ(command[1], 5);   // SRC
  EXPECT_EQ(Bytes(command.begin() + 6, command.end()), kReadN7);
  const uint16_t tns = static_cast<uint16_t>(command[4] | command[5] << 8);

  Write(EncodeDf1Symbol(kDf1Ack));
  WriteReply(5, 15, static_cast<uint16_t>(tns - 1), {1, 2, 3, 4});  // an older message's
  WriteReply(5, 14, tns, {1, 2, 3, 4});                             // another node's
  WriteReply(6, 15, tns, {1, 2, 3, 4});                             // for another node
  WriteReply(5, 15, tns, kN7Words);
  ASSERT_TRUE(done.Wait());
  EXPECT_EQ(done.status, kCompletionOk);
  EXPECT_EQ(Bytes(reply, reply + 4), kN7Words);
  EXPECT_EQ(driver->UnmatchedRepliesDropped(), 3u);
  EXPECT_EQ(driver->LinkStats().acksSent, 4u);
}

TEST_F(Df1ScriptedLineTest, ReplyStandsForALostAcknowledgement) {
  Completion done;
  ASSERT_EQ(Send(kWriteN7, nullptr, 0, done), kDtlOk);
  const Bytes command = ReadFrame();
  ASSERT_GE(command.size(), 6u);
  WriteReply(5, 1, static_cast<uint16_t>(command[4] | command[5] << 8), {});
  ASSERT_TRUE(done.Wait());
  EXPECT_EQ(done.status, kCompletionOk);
}

TEST_F(Df1ScriptedLineTest, GarbageAndBrokenFramesAreSurvived) {
  Completion done;
  uint8_t reply[4] = {};
  ASSERT_EQ(Send(kReadN7, reply, 4, done), kDtlOk);
  const Bytes command = ReadFrame();
  ASSERT_GE(command.size(), 6u);
  Write(Bytes{0x00, 0xFF, 0x10, 0x41, 0x10, 0x06});
  Write(Bytes{0x10, 0x02, 0x05, 0x01, 0x10, 0x99});  // a DLE escape that means nothing
  Write(Bytes{0x10, 0x02, 0x05, 0x01, 0x4F});        // broken off by the next frame
  WriteReply(5, 1, static_cast<uint16_t>(command[4] | command[5] << 8), kN7Words);
  ASSERT_TRUE(done.Wait());
  EXPECT_EQ(done.status, kCompletionOk);
  EXPECT_EQ(Bytes(reply, reply + 4), kN7Words);
  const Df1LinkStats stats = driver->LinkStats();
  EXPECT_EQ(stats.badFrames, 2u);
  EXPECT_EQ(stats.garbageBytes, 4u);
}

}  // namespace
}  // namespace vesmer::dtl::test
