#include <gtest/gtest.h>

#include "sim_test_support.h"

namespace vesmer::sim::test {
namespace {

constexpr uint8_t kIntegerFile = 0x89;
constexpr uint32_t kArea = 10;  // the ladder's first word in N7

class LadderTest : public ::testing::Test {
 protected:
  static RackConfig Config(bool mailbox = true, bool remote = true) {
    RackConfig config;
    config.ladderWord = static_cast<int>(kArea);
    config.ladderServesMailbox = mailbox;
    config.ladderServesRemote = remote;
    return config;
  }

  void WriteN7(Rack& rack, uint32_t word, std::vector<uint16_t> words) {
    ASSERT_EQ(rack.Execute(TypedWrite(7, kIntegerFile, 0, word, words))[1], 0x00);
  }
  std::vector<uint16_t> ReadN7(Rack& rack, uint32_t word, uint8_t count) {
    return ReplyWords(rack.Execute(TypedRead(static_cast<uint8_t>(2 * count), 7, kIntegerFile, 0, word)));
  }
  Block CommandBlockOf(Rack& rack) {
    return rack.WithCard([](Card& card) { return card.mailbox().commandBlock; });
  }

  Rack rack_{Config()};
};

TEST_F(LadderTest, IntegerFileMailboxCarriesCommandAndAnswer) {
  // As the program's first contact: handshake 0 read from the unserved area.
  Block command = CommandBlock(0, Command{149, 0, 0, {}});
  std::vector<uint16_t> frame{0x0103};
  frame.insert(frame.end(), command.begin(), command.end());
  WriteN7(rack_, kArea, frame);
  rack_.RunScans(3);

  EXPECT_EQ(CommandBlockOf(rack_), command);
  const std::vector<uint16_t> response = ReadN7(rack_, kArea + 22, 21);
  ASSERT_EQ(response.size(), 21u);
  EXPECT_NE(response[0], 0);
  EXPECT_EQ(response[4], 2);  // response length of the version
  EXPECT_EQ(response[5], 0x0204);
  EXPECT_EQ(ReadN7(rack_, kArea, 1)[0], 0);  // the request was taken
}

// As plant ladders are written: the card's response block reaches the area on every scan,
// whatever the slot word, and a request is taken once. Whatever another frame variant left in
// the area, or sent to the card past it, neither goes stale nor is undone.
TEST_F(LadderTest, IntegerFileMailboxFollowsTheCardEveryScanAndTakesARequestOnce) {
  rack_.WithCard([](Card& card) {
    for (size_t i = 0; i < 21; ++i)
      card.mailbox().responseBlock[i] = static_cast<uint16_t>(100 + i);
  });
  rack_.RunScans(1);
  std::vector<uint16_t> expected(21);
  for (size_t i = 0; i < 21; ++i) expected[i] = static_cast<uint16_t>(100 + i);
  EXPECT_EQ(ReadN7(rack_, kArea + 22, 21), expected);

  const Block first = CommandBlock(0x0100, Command{0, 0, 0, {}});
  std::vector<uint16_t> frame{0x0103};
  frame.insert(frame.end(), first.begin(), first.end());
  WriteN7(rack_, kArea, frame);
  rack_.RunScans(1);
  EXPECT_EQ(CommandBlockOf(rack_), first);
  EXPECT_EQ(ReadN7(rack_, kArea, 1)[0], 0);

  // A command written straight into the card's module file stays.
  const Block second = CommandBlock(0x0200, Command{0, 0, 0, {}});
  CardClient(rack_).WriteCommand(second);
  rack_.RunScans(3);
  EXPECT_EQ(CommandBlockOf(rack_), second);
}

TEST_F(LadderTest, MailboxIgnoresASlotWithoutTheCardAndADisabledService) {
  const Block command = CommandBlock(0, Command{149, 0, 0, {}});
  std::vector<uint16_t> frame{0x0104};
  frame.insert(frame.end(), command.begin(), command.end());
  WriteN7(rack_, kArea, frame);
  rack_.RunScans(3);
  EXPECT_EQ(CommandBlockOf(rack_), Block{});

  Rack remoteOnly(Config(false, true));
  frame[0] = 0x0103;
  WriteN7(remoteOnly, kArea, frame);
  remoteOnly.RunScans(3);
  EXPECT_EQ(CommandBlockOf(remoteOnly), Block{});
}

TEST_F(LadderTest, RemoteWriteRequestDeliversAPieceAndConfirms) {
  WriteN7(rack_, kArea, {0x0003, 0xC707, 11, 12, 13, 14, 15, 16, 17});
  rack_.RunScans(1);
  const std::vector<uint16_t> area = ReadN7(rack_, kArea, 17);
  EXPECT_EQ(area[0], 0);
  EXPECT_EQ(area[9], 0xC707);
  const Block block = CommandBlockOf(rack_);
  EXPECT_EQ(std::vector<uint16_t>(block.begin() + 7, block.begin() + 14),
            (std::vector<uint16_t>{11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(block[6], 0);
  EXPECT_EQ(block[14], 0);
}

TEST_F(LadderTest, RemoteReadRequestFetchesAPieceOfTheResponse) {
  rack_.WithCard([](Card& card) {
    for (size_t i = 0; i < 21; ++i)
      card.mailbox().responseBlock[i] = static_cast<uint16_t>(100 + i);
  });
  WriteN7(rack_, kArea, {0x0003, 0xC00E});
  rack_.RunScans(1);
  const std::vector<uint16_t> area = ReadN7(rack_, kArea, 17);
  EXPECT_EQ(area[0], 0);
  EXPECT_EQ(area[9], 0xC00E);
  EXPECT_EQ(std::vector<uint16_t>(area.begin() + 10, area.end()),
            (std::vector<uint16_t>{114, 115, 116, 117, 118, 119, 120}));
}

TEST_F(LadderTest, RemoteRequestsTheLadderCannotServeStayUnanswered) {
  struct Case {
    const char* what;
    std::vector<uint16_t> request;
  } cases[] = {{"piece start not 0, 7 or 14", {0x0003, 0xC003}},
               {"unknown request", {0x0003, 0xC100}},
               {"slot without the card", {0x0005, 0xC000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteN7(rack_, kArea, c.request);
    WriteN7(rack_, kArea + 9, {0});
    rack_.RunScans(2);
    EXPECT_EQ(ReadN7(rack_, kArea, 1)[0], c.request[0]);
    EXPECT_EQ(ReadN7(rack_, kArea + 9, 1)[0], 0);
  }

  Rack mailboxOnly(Config(true, false));
  WriteN7(mailboxOnly, kArea, {0x0003, 0xC000});
  mailboxOnly.RunScans(2);
  EXPECT_EQ(ReadN7(mailboxOnly, kArea, 1)[0], 0x0003);
}

// The program's remote write: pieces at byte offsets 28, 14 and 0, the handshake piece last.
TEST_F(LadderTest, RemoteCommandIsTakenOnlyWhenItsHandshakePieceLands) {
  Command write{104, 16, 4, FloatBytes(12.5f)};
  write.data.resize(32, 0xAB);
  const Block command = CommandBlock(0, write);
  auto sendPiece = [&](uint16_t w) {
    std::vector<uint16_t> request{0x0003, static_cast<uint16_t>(0xC700 + w)};
    request.insert(request.end(), command.begin() + w, command.begin() + w + 7);
    WriteN7(rack_, kArea, request);
    rack_.RunScans(3);
    EXPECT_EQ(ReadN7(rack_, kArea, 1)[0], 0);
  };
  sendPiece(14);
  sendPiece(7);
  EXPECT_EQ(rack_.WithCard([](Card& card) { return card.commandsTaken(); }), 0u);
  sendPiece(0);
  rack_.RunScans(5);
  EXPECT_EQ(rack_.WithCard([](Card& card) { return card.commandsTaken(); }), 1u);
  EXPECT_EQ(rack_.WithCard([](Card& card) { return card.image().Float(16); }), 12.5f);

  WriteN7(rack_, kArea, {0x0003, 0xC000});
  rack_.RunScans(1);
  EXPECT_EQ(ReadN7(rack_, kArea + 10, 1)[0], 1);  // the answer's handshake word
}

}  // namespace
}  // namespace vesmer::sim::test
