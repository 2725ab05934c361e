#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/messages.h"
#include "module/page_writes.h"
#include "rack_fixture.h"

namespace vesmer::module {
namespace {

// The card answers in time but refuses, or answers with another length than the transfer
// needs: the transfer fails with a cause naming the command, its offset and the answer, and
// nothing of the answer lands in the run state.
class RefusedAnswersTest : public testing::RackFixture {
 protected:
  void SetUp() override {
    Connect();
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    ASSERT_TRUE(ReadVersion(state).ok());
    ASSERT_TRUE(ReadWeightRecord(state).ok());
  }
};

// What a transfer leaves that a refused answer must not change.
struct Kept {
  ParameterImage image;
  ParameterBlock block;
  WeightRecord weight;
  std::string versionText;

  bool operator==(const Kept&) const = default;
};

Kept KeptOf(const RunState& state) {
  return {state.image, state.block, state.weight, state.versionText};
}

TEST_F(RefusedAnswersTest, RefusalOrWrongLengthFailsTheTransferWithItsCause) {
  enum class Transfer { kRead, kWrite, kSave, kWeight, kVersion, kSerial };
  struct Case {
    Transfer transfer;
    uint16_t code;
    std::optional<int16_t> result;   // answered, with no data
    std::optional<uint16_t> length;  // the response length answered with the data
    std::string cause;
  };
  const Case cases[] = {
      {Transfer::kRead, 105, -1, {}, "card: command 105 at offset 0 refused: result -1"},
      {Transfer::kRead, 105, {}, 2, "card: command 105 at offset 0: response length 2, needs 32"},
      {Transfer::kRead, 105, {}, 0, "card: command 105 at offset 0: response length 0, needs 32"},
      {Transfer::kRead,
       105,
       {},
       200,
       "card: command 105 at offset 0: response length 200, needs 32"},
      {Transfer::kWrite, 104, -1, {}, "card: command 104 at offset 64 refused: result -1"},
      {Transfer::kSave, 4, -1, {}, "card: command 4 refused: result -1"},
      {Transfer::kSave, 104, -2, {}, "card: command 104 at offset 64 refused: result -2"},
      {Transfer::kWeight, 107, 1, {}, "card: command 107 refused: result 1"},
      {Transfer::kWeight, 107, {}, 22, "card: command 107: response length 22, needs 24"},
      {Transfer::kWeight, 107, {}, 32, "card: command 107: response length 32, needs 24"},
      {Transfer::kVersion, 149, -32768, {}, "card: command 149 refused: result -32768"},
      {Transfer::kVersion, 149, {}, 1, "card: command 149: response length 1, needs at least 2"},
      {Transfer::kSerial, 147, -1, {}, "card: command 147 refused: result -1"},
      {Transfer::kSerial, 147, {}, 3, "card: command 147: response length 3, needs at least 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    WithCard([&c](sim::Card& card) {
      card.faults() = {};
      if (c.result) card.faults().forcedResults[c.code] = *c.result;
      if (c.length) card.faults().forcedLengths[c.code] = *c.length;
    });
    const bool writes = c.transfer == Transfer::kWrite || c.transfer == Transfer::kSave;
    if (writes) state.block.motionTolerance += 1.0f;  // a change for the write to send
    const Kept before = KeptOf(state);
    const ParameterImage image = state.image;

    CardStatus status;
    CardAnswer serial;
    switch (c.transfer) {
      case Transfer::kRead: status = ReadParameterBlock(state); break;
      case Transfer::kWrite: status = WritePageChanges(state); break;
      case Transfer::kSave: status = SaveParameterBlock(state); break;
      case Transfer::kWeight: status = ReadWeightRecord(state); break;
      case Transfer::kVersion: status = ReadVersion(state); break;
      case Transfer::kSerial:
        serial = ReadSerialNumber(state);
        status = serial.status;
        break;
    }
    WithCard([](sim::Card& card) { card.faults() = {}; });

    EXPECT_EQ(status.Text(), c.cause);
    // The cause lines of the pages and vesmer-cli hear it as the card's last status.
    EXPECT_EQ(state.card.lastStatus(), status);
    EXPECT_EQ(IsRefusal(status), c.result.has_value());
    EXPECT_EQ(serial.data, CardData{});
    if (c.transfer == Transfer::kSave) {
      EXPECT_EQ(SaveMessage(status), std::string(kSaveFailed));
    }
    if (c.transfer == Transfer::kRead) {
      EXPECT_TRUE(state.parameterReadFailed);
    }
    if (c.code == 4) {
      // The chunks went through before the refused save.
      EXPECT_FALSE(ParameterBlockDiffers(state));
    } else {
      // A refused chunk stays unwritten in the image: the next write sends it again.
      EXPECT_EQ(state.image, image);
      EXPECT_EQ(ParameterBlockDiffers(state), writes);
    }
    // Nothing of the refused answer is taken for data.
    Kept after = KeptOf(state);
    after.image = before.image;
    EXPECT_TRUE(after == before);
    state.parameterReadFailed = false;
  }
}

TEST_F(RefusedAnswersTest, AnswersWithinTheRulesStillCount) {
  struct Case {
    uint16_t code;
    uint16_t length;
  };
  // A longer version or serial answer carries the bytes asked for.
  for (const Case c : {Case{149, 4}, Case{147, 8}}) {
    WithCard([&c](sim::Card& card) { card.faults().forcedLengths[c.code] = c.length; });
    EXPECT_TRUE(ReadVersion(state).ok()) << c.code;
    EXPECT_EQ(state.versionText, "Version 2.4");
    const CardAnswer serial = ReadSerialNumber(state);
    EXPECT_TRUE(serial.Answered()) << c.code;
    EXPECT_EQ(serial.Int32(0),
              WithCard([](sim::Card& card) { return card.factory().serialNumber; }));
    WithCard([](sim::Card& card) { card.faults() = {}; });
  }
}

}  // namespace
}  // namespace vesmer::module
