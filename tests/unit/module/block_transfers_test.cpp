#include "module/block_transfers.h"

#include <gtest/gtest.h>

#include "module/command_catalogue.h"
#include "module/wire_words.h"
#include "rack_fixture.h"

namespace vesmer::module {
namespace {

using Strings = std::vector<std::string>;

class BlockTransfersTest : public testing::RackFixture {
 protected:
  void SetUp() override { Connect(); }

  sim::ParameterImage CardImage() {
    return WithCard([](sim::Card& card) { return card.image(); });
  }
  void ReadBlock() {
    ASSERT_TRUE(ReadParameterBlock(state).ok());
    dtl.traffic.clear();
  }
};

TEST_F(BlockTransfersTest, FullReadIsOneBlockReadThenSixChunks) {
  WithCard([](sim::Card& card) { card.image().SetU16(sim::image::kWeightUnits, 1); });
  ASSERT_TRUE(ReadParameterBlock(state).ok());

  ASSERT_GE(dtl.traffic.size(), 2u);
  EXPECT_EQ(dtl.traffic[0], "R");
  EXPECT_EQ(dtl.traffic[1], "C105 0,32");
  EXPECT_EQ(dtl.Commands(),
            (Strings{"C105 0,32", "C105 32,32", "C105 64,32", "C105 96,32", "C105 128,32",
                     "C105 160,20"}));
  const sim::ParameterImage card = CardImage();
  EXPECT_TRUE(std::equal(state.image.begin(), state.image.end(), card.bytes().begin()));
  EXPECT_EQ(state.block.weightUnits, 1);
  EXPECT_EQ(state.block.jboxType, 5);
  EXPECT_TRUE(state.parametersRead);
  EXPECT_EQ(state.weightUnitFactor, kKilogramFactor);
  EXPECT_FALSE(ParameterBlockDiffers(state));
}

// A read that breaks off changes neither the image nor the block: the chunks that came would
// pair the card's newer bytes with the older ones of the chunks that did not.
TEST_F(BlockTransfersTest, FailedReadKeepsImageBlockAndFlags) {
  struct Case {
    const char* what;
    int refused;  // the command write refused, counted from 0
    Strings commands;
  };
  const Case cases[] = {
      {"first chunk", 0, {"C105 0,32"}},
      {"third chunk", 2, {"C105 0,32", "C105 32,32", "C105 64,32"}},
  };
  for (const Case& c : cases) {
    ReadBlock();
    const ParameterImage before = state.image;
    state.block.tareWeight = 7.0f;  // an edit not yet written
    WithCard([](sim::Card& card) { card.image().SetU16(sim::image::kWeightUnits, 1); });
    dtl.refuseCommand = [&c](int n) { return n == c.refused; };

    EXPECT_FALSE(ReadParameterBlock(state).ok()) << c.what;
    EXPECT_EQ(dtl.Commands(), c.commands) << c.what;
    EXPECT_TRUE(state.image == before) << c.what;
    EXPECT_EQ(state.block.tareWeight, 7.0f) << c.what;
    EXPECT_TRUE(state.parametersRead) << c.what;
    EXPECT_TRUE(state.parameterReadFailed) << c.what;
    EXPECT_EQ(state.weightUnitFactor, kPoundFactor) << c.what;

    // The next read that comes whole takes the card's values.
    dtl.refuseCommand = [](int) { return false; };
    ASSERT_TRUE(ReadParameterBlock(state).ok()) << c.what;
    EXPECT_FALSE(state.parameterReadFailed) << c.what;
    EXPECT_EQ(state.block.weightUnits, 1) << c.what;
    WithCard([](sim::Card& card) { card.image().SetU16(sim::image::kWeightUnits, 0); });
  }
}

TEST_F(BlockTransfersTest, WritesOnlyTheChangedChunksTheTailLeaves) {
  struct Case {
    const char* change;
    int tail;
    Strings commands;
    bool differsAfter;  // ParameterBlockDiffers once written
  };
  const Case cases[] = {
      {"nothing", kPageWriteTail, {}, false},
      {"tareWeight", kPageWriteTail, {"C104 0,32"}, false},
      {"calInitials", kPageWriteTail, {"C104 160,8"}, false},
      {"currentGain", kPageWriteTail, {}, true},
      {"currentGain", kFactoryWriteTail, {"C104 160,20"}, false},
      {"tareWeight+sensorCount", kPageWriteTail, {"C104 0,32", "C104 160,8"}, false},
  };
  for (const Case& c : cases) {
    ReadBlock();
    const std::string change = c.change;
    if (change.starts_with("tareWeight")) state.block.tareWeight += 1.0f;
    if (change == "calInitials") state.block.calInitials = {'A', 'B'};
    if (change == "currentGain") state.block.currentGain = 0.0047f;
    if (change.ends_with("sensorCount")) state.block.sensorCount = 3;

    EXPECT_TRUE(WriteParameterBlock(state, c.tail).ok()) << change;
    EXPECT_EQ(dtl.Commands(), c.commands) << change << " tail " << c.tail;
    if (c.commands.empty()) {
      EXPECT_EQ(dtl.traffic, Strings{}) << change;  // not even a read
    }
    EXPECT_EQ(ParameterBlockDiffers(state), c.differsAfter) << change << " tail " << c.tail;
    // What was sent is now in the card and in the image.
    const sim::ParameterImage card = CardImage();
    EXPECT_TRUE(std::equal(state.image.begin(), state.image.end(), card.bytes().begin()))
        << change;
  }
}

TEST_F(BlockTransfersTest, ChunkThatFailedIsSentAgainNextTime) {
  ReadBlock();
  state.block.tareWeight = 5.0f;  // chunk 0
  state.block.capacity = 2000.0f;  // chunk 64
  state.block.calDay = 9;          // chunk 160
  dtl.refuseCommand = [](int n) { return n == 1; };
  EXPECT_FALSE(WriteParameterBlock(state, kPageWriteTail).ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 0,32", "C104 64,32"}));
  EXPECT_EQ(LoadFloat(state.image, 16), 5.0f);
  EXPECT_EQ(LoadFloat(state.image, 88), 1000.0f);  // the card's value, still
  EXPECT_TRUE(ParameterBlockDiffers(state));

  dtl.traffic.clear();
  dtl.refuseCommand = [](int) { return false; };
  EXPECT_TRUE(WriteParameterBlock(state, kPageWriteTail).ok());
  // The refused write never left the computer: the chunk goes again at once.
  EXPECT_EQ(dtl.Commands(), (Strings{"C104 64,32", "C104 160,8"}));
  EXPECT_FALSE(ParameterBlockDiffers(state));
  EXPECT_EQ(CardImage().Float(sim::image::kCapacity), 2000.0f);
}

TEST_F(BlockTransfersTest, WeightRecordArrivesWithItsStatusBits) {
  WithCard([](sim::Card& card) {
    card.SetHandler(command::kReadWeight, [](sim::CardState&, const sim::CardCommand&) {
      sim::CardAnswer answer;
      answer.data.resize(kWeightRecordSize);
      StoreFloat(answer.data, 0, 12.5f);
      StoreFloat(answer.data, 4, 40.0f);
      StoreFloat(answer.data, 8, -0.25f);
      StoreFloat(answer.data, 12, 28.5f);
      StoreWord16(answer.data, 16, 0x0044);
      StoreInt32(answer.data, 18, -123456);
      StoreWord16(answer.data, 22, 0x0002);
      return answer;
    });
  });
  ASSERT_TRUE(ReadWeightRecord(state).ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C107 0,0"}));
  const WeightRecord& w = state.weight;
  EXPECT_EQ(w, (WeightRecord{12.5f, 40.0f, -0.25f, 28.5f, 0x0044, -123456, 0x0002}));
  EXPECT_TRUE(w.statusWord & status_bits::kMotion);
  EXPECT_TRUE(w.statusWord & status_bits::kPounds);
  EXPECT_FALSE(w.statusWord & status_bits::kTareAllowed);
  EXPECT_FALSE(w.statusWord & status_bits::kZeroAllowed);
}

TEST_F(BlockTransfersTest, FailedWeightReadKeepsTheRecord) {
  state.weight.grossWeight = 3.0f;
  dtl.refuseCommand = [](int) { return true; };
  EXPECT_FALSE(ReadWeightRecord(state).ok());
  EXPECT_EQ(state.weight.grossWeight, 3.0f);
}

TEST_F(BlockTransfersTest, VersionAndSensorSerial) {
  ASSERT_TRUE(ReadVersion(state).ok());
  EXPECT_EQ(state.versionWord, 0x0204);
  EXPECT_EQ(state.versionText, "Version 2.4");
  EXPECT_EQ(VersionText(0x0A00), "Version 10.0");
  EXPECT_EQ(VersionText(0xFFFF), "Version 255.255");

  const CardAnswer answer = ReadSensorSerial(state, 2);
  ASSERT_TRUE(answer.status.ok());
  EXPECT_EQ(dtl.Commands(), (Strings{"C149 0,0", "C112 2,0"}));
  const std::string serial = WithCard([](sim::Card& card) { return card.scale().sensors()[2].serial; });
  EXPECT_GE(answer.length, serial.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(answer.data.data())), serial);
  EXPECT_EQ(SensorSerialText(answer), serial);
}

TEST_F(BlockTransfersTest, DataHelpersPutHighWordFirst) {
  CardCommand command;
  command.PutInt32(0, 74565).PutFloat(4, 1.0f);
  const CardData& data = command.data;
  EXPECT_EQ((std::array{data[0], data[1], data[2], data[3]}), (std::array<uint8_t, 4>{1, 0, 0x45, 0x23}));
  EXPECT_EQ((std::array{data[4], data[5], data[6], data[7]}), (std::array<uint8_t, 4>{0x80, 0x3F, 0, 0}));

  CardAnswer response;
  std::copy(data.begin(), data.begin() + 8, response.data.begin());
  EXPECT_EQ(response.Int32(0), 74565);
  EXPECT_EQ(response.Float(4), 1.0f);
  EXPECT_EQ(response.Int16(2), 0x2345);
  response.data[8] = 0xFE;
  response.data[9] = 0xFF;
  EXPECT_EQ(response.Int16(8), -2);
}

// The same transfers through each way of reaching the mailbox.
struct Variant {
  const char* name;
  int32_t usen7;
  int32_t remote;
};

class FrameVariantTest : public testing::RackFixture,
                         public ::testing::WithParamInterface<Variant> {
 protected:
  FrameVariantTest() : RackFixture(sim::RackConfig{.cardSlot = 5, .ladderFile = 12, .ladderWord = 30}) {}
};

TEST_P(FrameVariantTest, ReadWriteAndWeightGoThrough) {
  state.settings().USEN7 = GetParam().usen7;
  state.settings().RemoteUnit = GetParam().remote;
  state.settings().N7FILENUM = 12;
  state.settings().N7OFFSET = 30;
  Connect();

  ASSERT_TRUE(ReadParameterBlock(state).ok());
  EXPECT_EQ(state.block.capacity, 1000.0f);
  state.block.tareWeight = 12.0f;
  state.block.calYear = 2031;
  ASSERT_TRUE(WriteParameterBlock(state, kPageWriteTail).ok());
  const sim::ParameterImage card = WithCard([](sim::Card& c) { return c.image(); });
  EXPECT_EQ(card.Float(sim::image::kTareWeight), 12.0f);
  EXPECT_EQ(card.I16(sim::image::kCalYear), 2031);

  WithCard([](sim::Card& c) { c.scale().SetAppliedWeight(250.0); });
  // The first conversions after a load change may still show motion; the weight settles.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(ReadWeightRecord(state).ok());
  EXPECT_NEAR(state.weight.grossWeight, 250.0f, 0.5f);
  EXPECT_NEAR(state.weight.netWeight, 238.0f, 0.5f);
  // The other variants never touch the module files.
  if (GetParam().usen7 != 0 || GetParam().remote != 0) {
    EXPECT_EQ(dtl.traffic, Strings{});
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameVariantTest,
                         ::testing::Values(Variant{"module", 0, 0}, Variant{"integer", 1, 0},
                                           Variant{"remote", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmer::module
