#include "link/mailbox_frames.h"

#include <gtest/gtest.h>

#include <chrono>

#include "fake_dtl.h"
#include "settings/address_builder.h"
#include "remote_side.h"

namespace vesmer::link {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::FakeDtl;
using testing::RemoteSide;

class MailboxFramesTest : public ::testing::Test {
 protected:
  void SetUp() override { session.OpenLinkSession(); }

  Bytes Head(const Bytes& frame, size_t n) { return Bytes(frame.begin(), frame.begin() + n); }

  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  settings::AddressRecord destination;
  settings::ConnectionSettings settings;
  Mailbox mailbox;
  Progress progress{clock};
  FakeDtl dtl;
  LinkSession session{dtl, timers, destination};
  MailboxFrames frames{session, settings, mailbox, progress, timers};
};

struct FrameCase {
  const char* name;
  int usen7, remote, slot, file, offset;
  Bytes read;
  Bytes writeHead;
  size_t writeLength;
};

TEST_F(MailboxFramesTest, FrameBytesOfTheDirectVariants) {
  const FrameCase cases[] = {
      {"module file", 0, 0, 3, 7, 0, {0xA2, 42, 9, 0xC0, 3, 0}, {0xAA, 42, 8, 0xC0, 3, 0}, 48},
      {"integer file", 1, 0, 3, 7, 10, {0xA2, 42, 7, 0x89, 0, 32},
       {0xAA, 44, 7, 0x89, 0, 10, 3, 1}, 50},
      {"integer file, word 232", 1, 0, 4, 9, 232, {0xA2, 42, 9, 0x89, 0, 254},
       {0xAA, 44, 9, 0x89, 0, 232, 4, 1}, 50},
      // Sub-elements of 255 and up take the escape form a processor expects.
      {"integer file, word 233", 1, 0, 3, 7, 233, {0xA2, 42, 7, 0x89, 0, 0xFF, 0xFF, 0x00},
       {0xAA, 44, 7, 0x89, 0, 233, 3, 1}, 50},
      {"integer file, word 234", 1, 0, 3, 7, 234, {0xA2, 42, 7, 0x89, 0, 0xFF, 0x00, 0x01},
       {0xAA, 44, 7, 0x89, 0, 234, 3, 1}, 50},
      {"integer file 255", 1, 0, 3, 255, 0, {0xA2, 42, 0xFF, 0xFF, 0x00, 0x89, 0, 22},
       {0xAA, 44, 0xFF, 0xFF, 0x00, 0x89, 0, 0, 3, 1}, 52},
  };
  for (const FrameCase& c : cases) {
    settings.USEN7 = c.usen7;
    settings.RemoteUnit = c.remote;
    settings.Slot = c.slot;
    settings.N7FILENUM = c.file;
    settings.N7OFFSET = c.offset;
    for (int i = 0; i < 21; ++i) mailbox.command.SetWord(i, static_cast<uint16_t>(0x0100 + i));
    dtl.frames.clear();
    dtl.responder = [](const Bytes&) { return FakeDtl::Data(Bytes(42)); };
    EXPECT_TRUE(frames.ReadResponseBlock().ok()) << c.name;
    dtl.responder = [](const Bytes&) { return FakeDtl::Reply{}; };
    EXPECT_TRUE(frames.WriteCommandBlock().ok()) << c.name;
    ASSERT_EQ(dtl.frames.size(), 2u) << c.name;
    EXPECT_EQ(dtl.frames[0], c.read) << c.name;
    const Bytes& write = dtl.frames[1];
    ASSERT_EQ(write.size(), c.writeLength) << c.name;
    EXPECT_EQ(Head(write, c.writeHead.size()), c.writeHead) << c.name;
    EXPECT_EQ(Bytes(write.end() - 42, write.end()),
              Bytes(mailbox.command.bytes.begin(), mailbox.command.bytes.end()))
        << c.name;
  }
}

// A setting whose low byte the frames would use in place of what was written never reaches a
// frame: the move fails with the setting named and nothing is sent. A setting the chosen
// variant does not use stops nothing.
TEST_F(MailboxFramesTest, SettingOutsideWhatCommSetupAcceptsSendsNothing) {
  struct Case {
    const char* name;
    int usen7, remote, slot, file, offset;
    const char* refusal;  // empty: the frames go
  } const cases[] = {
      {"module file, slot 259", 0, 0, 259, 7, 0, "Slot=259 is outside 1 to 254"},
      {"module file, slot 0", 0, 0, 0, 7, 0, "Slot=0 is outside 1 to 254"},
      {"module file, slot 255", 0, 0, 255, 7, 0, "Slot=255 is outside 1 to 254"},
      {"module file, slot 1", 0, 0, 1, 7, 0, ""},
      {"module file, slot 254", 0, 0, 254, 7, 0, ""},
      {"module file, file 300 unused", 0, 0, 3, 300, 70000, ""},
      {"integer file, file 300", 1, 0, 3, 300, 0, "N7FILENUM=300 is outside 7 to 255 except 8"},
      {"integer file, file 8", 1, 0, 3, 8, 0, "N7FILENUM=8 is outside 7 to 255 except 8"},
      {"integer file, file 6", 1, 0, 3, 6, 0, "N7FILENUM=6 is outside 7 to 255 except 8"},
      {"integer file, word 70000", 1, 0, 3, 7, 70000, "N7OFFSET=70000 is outside 0 to 234"},
      {"integer file, word -1", 1, 0, 3, 7, -1, "N7OFFSET=-1 is outside 0 to 234"},
      {"integer file, word 235", 1, 0, 3, 7, 235, "N7OFFSET=235 is outside 0 to 234"},
      {"integer file, slot 259", 1, 0, 259, 7, 0, "Slot=259 is outside 1 to 254"},
      {"integer file, edges", 1, 0, 254, 255, 234, ""},
      {"remote, file 300", 0, 1, 3, 300, 0, "N7FILENUM=300 is outside 7 to 255 except 8"},
      {"remote, word 70000", 0, 1, 3, 7, 70000, "N7OFFSET=70000 is outside 0 to 234"},
      {"remote, slot 259", 0, 1, 259, 7, 0, "Slot=259 is outside 1 to 254"},
  };
  for (const Case& c : cases) {
    settings.USEN7 = c.usen7;
    settings.RemoteUnit = c.remote;
    settings.Slot = c.slot;
    settings.N7FILENUM = c.file;
    settings.N7OFFSET = c.offset;
    dtl.frames.clear();
    // The remote side confirms nothing: a remote move that is not refused fails on its budget,
    // after frames went out.
    dtl.responder = [](const Bytes&) { return FakeDtl::Data(Bytes(42)); };
    const platform::Status read = frames.ReadResponseBlock();
    const platform::Status write = frames.WriteCommandBlock();
    if (*c.refusal == '\0') {
      EXPECT_FALSE(dtl.frames.empty()) << c.name;
      EXPECT_NE(read.layer(), platform::Layer::kSettings) << c.name;
      EXPECT_NE(write.layer(), platform::Layer::kSettings) << c.name;
      continue;
    }
    EXPECT_TRUE(dtl.frames.empty()) << c.name;
    const std::string cause =
        std::string("settings: ") + c.refusal + "; no frame is sent until it is corrected";
    EXPECT_EQ(read.Text(), cause) << c.name;
    EXPECT_EQ(write.Text(), cause) << c.name;
  }
}

// The station reaches the frames through the address record, which Comm Setup builds again on
// entry, on Save and with the station-address box: until then a record built from a station
// out of range is refused, even after the setting itself was corrected.
TEST_F(MailboxFramesTest, AddressBuiltFromAStationOutOfRangeSendsNothingUntilBuiltAgain) {
  settings.Station = 300;
  settings::BuildAddressFromSettings(settings, destination);
  dtl.responder = [](const Bytes&) { return FakeDtl::Data(Bytes(42)); };
  const std::string cause =
      "settings: Station=300 is outside 0 to 77; no frame is sent until it is corrected and "
      "saved";
  EXPECT_EQ(frames.ReadResponseBlock().Text(), cause);
  settings.Station = 5;
  EXPECT_EQ(frames.WriteCommandBlock().Text(), cause);
  EXPECT_TRUE(dtl.frames.empty());
  EXPECT_EQ(session.MessagesSent(), 0u);

  settings::BuildAddressFromSettings(settings, destination);
  EXPECT_TRUE(frames.ReadResponseBlock().ok());
  EXPECT_EQ(dtl.frames.size(), 1u);
  EXPECT_EQ(dtl.lastDestination[8], 5);
}

TEST_F(MailboxFramesTest, ReadReplyLandsInTheResponseBlockAndAdvancesProgress) {
  Bytes block(42);
  for (int i = 0; i < 42; ++i) block[i] = static_cast<uint8_t>(i);
  dtl.responder = [&](const Bytes&) { return FakeDtl::Data(block); };
  progress.ResetAndShow();
  EXPECT_TRUE(frames.ReadResponseBlock().ok());
  EXPECT_EQ(Bytes(mailbox.response.bytes.begin(), mailbox.response.bytes.end()), block);
  EXPECT_EQ(progress.value(), 2);
}

class RemoteFramesTest : public MailboxFramesTest {
 protected:
  void SetUp() override {
    MailboxFramesTest::SetUp();
    settings.RemoteUnit = 1;
    settings.USEN7 = 1;  // remote wins over the integer file
    settings.Slot = 3;
    settings.N7FILENUM = 7;
    settings.N7OFFSET = 20;
    dtl.responder = [this](const Bytes& frame) { return remote.Serve(frame); };
    for (int i = 0; i < 21; ++i) card.SetWord(i, static_cast<uint16_t>(0x5000 + i));
  }

  ResponseBlock card;
  RemoteSide remote{card, clock};
};

TEST_F(RemoteFramesTest, WritePiecesGoLastToFirstByLengthArgument) {
  struct Case {
    uint16_t code, length;
    std::vector<uint16_t> controls;
  };
  const Case cases[] = {
      {1, 0, {0xC700}},
      {104, 4, {0xC707, 0xC700}},
      {104, 8, {0xC707, 0xC700}},
      {104, 32, {0xC70E, 0xC707, 0xC700}},
      {105, 32, {0xC700}},
  };
  for (const Case& c : cases) {
    mailbox.command.SetCommandCode(c.code);
    mailbox.command.SetLengthArgument(c.length);
    remote.controls.clear();
    EXPECT_TRUE(frames.WriteCommandBlock().ok()) << c.code << "/" << c.length;
    EXPECT_EQ(remote.controls, c.controls) << c.code << "/" << c.length;
  }
}

TEST_F(RemoteFramesTest, WriteRequestFrameCarriesSlotWordControlAndPiece) {
  mailbox.command.SetCommandCode(2);
  mailbox.command.SetLengthArgument(0);
  EXPECT_TRUE(frames.WriteCommandBlock().ok());
  const Bytes& request = dtl.frames[0];
  ASSERT_EQ(request.size(), 24u);
  EXPECT_EQ(Head(request, 10), (Bytes{0xAA, 18, 7, 0x89, 0, 20, 3, 0, 0x00, 0xC7}));
  EXPECT_EQ(Bytes(request.begin() + 10, request.end()),
            Bytes(mailbox.command.bytes.begin(), mailbox.command.bytes.begin() + 14));
  EXPECT_EQ(dtl.frames[1], (Bytes{0xA2, 34, 7, 0x89, 0, 20}));
}

TEST_F(RemoteFramesTest, ReadFetchesPiecesByResponseLength) {
  struct Case {
    uint16_t length;
    size_t pieces;
  };
  for (const Case c : {Case{4, 1}, Case{5, 2}, Case{11, 2}, Case{12, 3}, Case{32, 3}}) {
    card.SetWord(4, c.length);
    mailbox.command.SetHandshakeWord(0x4444);  // differs from the card's: an answer is there
    remote.controls.clear();
    EXPECT_TRUE(frames.ReadResponseBlock().ok());
    EXPECT_EQ(remote.controls.size(), c.pieces) << c.length;
    EXPECT_EQ(remote.controls[0], 0xC000);
    if (c.pieces == 3) {
      EXPECT_EQ(Bytes(mailbox.response.bytes.begin(), mailbox.response.bytes.end()),
                Bytes(card.bytes.begin(), card.bytes.end()));
    }
  }
}

TEST_F(RemoteFramesTest, ReadStopsAfterTheFirstPieceWhileTheHandshakeIsOld) {
  card.SetWord(4, 32);
  mailbox.command.SetHandshakeWord(card.HandshakeWord());
  EXPECT_TRUE(frames.ReadResponseBlock().ok());
  EXPECT_EQ(remote.controls, std::vector<uint16_t>{0xC000});
  EXPECT_EQ(dtl.frames.size(), 2u);  // one request and one poll
}

// Each piece is a request of its own to the remote rack: a read gives each its own ten polls,
// as a write does, and the response block keeps its old bytes where no piece was confirmed.
TEST_F(RemoteFramesTest, ReadGivesEachPieceAFreshBudget) {
  card.SetWord(4, 32);
  mailbox.command.SetHandshakeWord(0x4444);
  remote.pollsBeforeDone = 9;  // ten polls per piece fit its own budget
  EXPECT_TRUE(frames.ReadResponseBlock().ok());
  EXPECT_EQ(remote.polls, 30);
  EXPECT_EQ(Bytes(mailbox.response.bytes.begin(), mailbox.response.bytes.end()),
            Bytes(card.bytes.begin(), card.bytes.end()));

  mailbox.response.bytes.fill(0xAB);
  remote.pollsBeforeDone = 10;
  remote.polls = 0;
  const platform::Status spent = frames.ReadResponseBlock();
  EXPECT_TRUE(MailboxFrames::BudgetSpent(spent));
  EXPECT_EQ(spent.code(), 0xC000);
  EXPECT_EQ(spent.Text(),
            "remote: remote ladder did not confirm request C000 within 10 polls of N7:20");
  EXPECT_EQ(remote.polls, 10);
  for (int i = 0; i < 42; ++i) EXPECT_EQ(mailbox.response.bytes[i], 0xAB) << i;
}

TEST_F(RemoteFramesTest, WriteGivesEachPieceAFreshBudget) {
  mailbox.command.SetCommandCode(104);
  mailbox.command.SetLengthArgument(32);
  remote.pollsBeforeDone = 9;  // ten polls per piece fit its own budget
  EXPECT_TRUE(frames.WriteCommandBlock().ok());
  EXPECT_EQ(remote.polls, 30);
  remote.pollsBeforeDone = 10;
  remote.polls = 0;
  EXPECT_TRUE(MailboxFrames::BudgetSpent(frames.WriteCommandBlock()));
  EXPECT_EQ(remote.polls, 10);
}

// The first poll goes at once, the later ones spaced: on however fast a link, the ten polls of
// a budget give a remote side a quarter of a second to carry out a request.
TEST_F(RemoteFramesTest, BudgetOfTenPollsSpansAQuarterSecond) {
  remote.pollsBeforeDone = 1000;
  EXPECT_TRUE(MailboxFrames::BudgetSpent(frames.ReadResponseBlock()));
  ASSERT_EQ(remote.pollTimes.size(), 10u);
  ASSERT_EQ(remote.requestTimes.size(), 1u);
  EXPECT_LE(remote.pollTimes[0] - remote.requestTimes[0], std::chrono::milliseconds(2));
  EXPECT_GE(remote.pollTimes[9] - remote.pollTimes[0], std::chrono::milliseconds(250));
}

TEST_F(RemoteFramesTest, RemoteSideTakingFiftyMillisecondsServesEveryPiece) {
  remote.takes = std::chrono::milliseconds(50);
  card.SetWord(4, 32);
  mailbox.command.SetHandshakeWord(0x4444);
  EXPECT_TRUE(frames.ReadResponseBlock().ok());
  EXPECT_EQ(Bytes(mailbox.response.bytes.begin(), mailbox.response.bytes.end()),
            Bytes(card.bytes.begin(), card.bytes.end()));
  mailbox.command.SetCommandCode(104);
  mailbox.command.SetLengthArgument(32);
  EXPECT_TRUE(frames.WriteCommandBlock().ok());
}

// A remote rack whose link takes up to 200 ms per request: every piece of a three-piece read
// and of a three-piece write is heard within its budget.
TEST_F(RemoteFramesTest, RemoteSideTakingUpToTwoHundredMillisecondsServesEveryPiece) {
  for (const int ms : {150, 200}) {
    remote.takes = std::chrono::milliseconds(ms);
    card.SetWord(4, 32);
    mailbox.command.SetHandshakeWord(0x4444);
    mailbox.response.bytes.fill(0);
    EXPECT_TRUE(frames.ReadResponseBlock().ok()) << ms;
    EXPECT_EQ(Bytes(mailbox.response.bytes.begin(), mailbox.response.bytes.end()),
              Bytes(card.bytes.begin(), card.bytes.end()))
        << ms;
    mailbox.command.SetCommandCode(104);
    mailbox.command.SetLengthArgument(32);
    EXPECT_TRUE(frames.WriteCommandBlock().ok()) << ms;
  }
}

TEST_F(RemoteFramesTest, FailedRequestOrPollEndsWithMinusOne) {
  dtl.responder = [](const Bytes&) { return FakeDtl::Refused(); };
  EXPECT_FALSE(frames.ReadResponseBlock().ok());
  EXPECT_FALSE(frames.WriteCommandBlock().ok());
  dtl.responder = [](const Bytes& frame) {
    return frame[0] == 0xA2 ? FakeDtl::Refused() : FakeDtl::Reply{};
  };
  EXPECT_FALSE(frames.ReadResponseBlock().ok());
}

}  // namespace
}  // namespace vesmer::link
