#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "sim_test_support.h"

namespace vesmer::sim::test {
namespace {

constexpr uint16_t kPounds = 0x0004, kTareAllowed = 0x0010, kZeroAllowed = 0x0020, kMotion = 0x0040,
                   kExcitationError = 0x0200;

using CardWeighingTest = CardTest;

TEST_F(CardWeighingTest, WeightRecordFollowsTheAppliedLoad) {
  Load(250.0);
  const WeightAnswer weight = ReadWeight();
  EXPECT_NEAR(weight.gross, 250.0, 0.01);
  EXPECT_FLOAT_EQ(weight.net, weight.gross);
  EXPECT_NEAR(weight.excitationCurrent, 9.992 / 350.9 * 1000.0, 0.001);
  EXPECT_EQ(weight.status, kPounds | kTareAllowed | kZeroAllowed);
  const ParameterImage image = Image();
  EXPECT_NEAR((weight.signalCount - image.I32(0)) * image.Float(24), 250.0, 0.01);
  EXPECT_EQ(weight.rateOfChange, 0.0f);

  OnCard([](Card& card) { card.image().SetU16(20, 1); });
  rack_.RunScans(1);
  EXPECT_EQ(ReadWeight().status, kTareAllowed | kZeroAllowed);
}

TEST_F(CardWeighingTest, TareTakesTheGrossWeight) {
  Load(120.0);
  EXPECT_EQ(Run({2}).result, 0);
  EXPECT_NEAR(Image().Float(16), 120.0, 0.01);
  Load(150.0);
  const WeightAnswer weight = ReadWeight();
  EXPECT_NEAR(weight.gross, 150.0, 0.01);
  EXPECT_NEAR(weight.net, 30.0, 0.01);
}

TEST_F(CardWeighingTest, ZeroWithinToleranceMovesTheZero) {
  Load(15.0);
  EXPECT_EQ(Run({1}).result, 0);
  EXPECT_NEAR(ReadWeight().gross, 0.0, 0.001);
  Load(115.0);
  EXPECT_NEAR(ReadWeight().gross, 100.0, 0.01);

  const int32_t zeroCount = Image().I32(0);
  EXPECT_EQ(Run({1}).result, -3);  // 100 lb is past the 20 lb tolerance
  EXPECT_EQ(Image().I32(0), zeroCount);
}

struct RefusalCase {
  const char* name;
  uint16_t code;
  void (*setUp)(Card&);
  int16_t result;
  uint16_t status;  // status word while the fault stands, at 10 lb

  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TareZeroRefusalTest : public CardTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TareZeroRefusalTest, RefusedWithTheResultCodeAndNothingChanges) {
  Load(10.0);
  OnCard([](Card& card) { GetParam().setUp(card); });
  rack_.RunScans(1);
  const ParameterImage before = Image();
  EXPECT_EQ(ReadWeight().status, GetParam().status);
  EXPECT_EQ(Run({GetParam().code}).result, GetParam().result);
  EXPECT_EQ(Image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TareZeroRefusalTest,
    ::testing::Values(
        RefusalCase{"TareNotEnabled", 2, [](Card& c) { c.image().SetU16(40, 0); }, -1,
                    kPounds | kZeroAllowed},
        RefusalCase{"ZeroNotEnabled", 1, [](Card& c) { c.image().SetU16(42, 0); }, -1,
                    kPounds | kTareAllowed},
        RefusalCase{"TareInMotion", 2,
                    [](Card& c) { c.scale().StartMotion(std::chrono::seconds(5), 3.0); }, 0x40,
                    kPounds | kMotion},
        RefusalCase{"ZeroInMotion", 1,
                    [](Card& c) { c.scale().StartMotion(std::chrono::seconds(5), 3.0); }, 0x40,
                    kPounds | kMotion},
        RefusalCase{"TareConversionError", 2, [](Card& c) { c.faults().conversionError = true; },
                    0x01, kPounds | 0x0001},
        RefusalCase{"ZeroConverterFailure", 1, [](Card& c) { c.faults().converterFailure = true; },
                    0x02, kPounds | 0x0002},
        RefusalCase{
            "TareBothConverterFaults", 2,
            [](Card& c) { c.faults().conversionError = c.faults().converterFailure = true; }, 0x03,
            kPounds | 0x0003}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CardWeighingTest, MotionLastsAsLongAsTheLoadMoves) {
  Load(100.0);
  OnCard([](Card& card) { card.scale().StartMotion(std::chrono::milliseconds(100), 2.0); });
  rack_.RunScans(10);
  EXPECT_EQ(ReadWeight().status & kMotion, kMotion);
  rack_.RunScans(20);
  EXPECT_EQ(ReadWeight().status, kPounds | kTareAllowed | kZeroAllowed);
  EXPECT_NEAR(ReadWeight().gross, 100.0, 0.01);
}

TEST_F(CardWeighingTest, SteadyLoadChangeGivesItsRate) {
  Load(0.0);
  // Two seconds, so that the last full one-second window lies inside the ramp.
  for (int scan = 1; scan <= 400; ++scan) {
    OnCard([scan](Card& card) { card.scale().SetAppliedWeight(0.05 * scan); });
    rack_.RunScans(1);
  }
  const WeightAnswer weight = ReadWeight();
  EXPECT_NEAR(weight.rateOfChange, 10.0, 0.1);  // lb per second
  EXPECT_EQ(weight.status & kMotion, 0);
}

TEST_F(CardWeighingTest, NoiseStaysWithinItsAmplitude) {
  Load(100.0);
  OnCard([](Card& card) { card.scale().SetNoise(0.4); });
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 40; ++i) {
    const WeightAnswer weight = ReadWeight();
    lowest = std::min(lowest, weight.gross);
    highest = std::max(highest, weight.gross);
    EXPECT_EQ(weight.status & kMotion, 0);
  }
  EXPECT_GT(highest - lowest, 0.05f);
  EXPECT_GT(lowest, 99.59f);
  EXPECT_LT(highest, 100.41f);
}

TEST_F(CardWeighingTest, ExcitationErrorCutsCurrentAndSignal) {
  Load(100.0);
  OnCard([](Card& card) { card.faults().excitationError = true; });
  rack_.RunScans(2);
  const WeightAnswer weight = ReadWeight();
  EXPECT_EQ(weight.status & kExcitationError, kExcitationError);
  EXPECT_EQ(weight.excitationCurrent, 0.0f);
  EXPECT_LT(weight.gross, 0.0f);  // without a signal the load is not seen at all
}

struct RelayCase {
  const char* name;
  uint16_t mode;
  float value, deadband, preact;
  double load;
  bool excitationError;
  bool relay1High;

  friend void PrintTo(const RelayCase& c, std::ostream* os) { *os << c.name; }
};

class SetpointRelayTest : public CardTest, public ::testing::WithParamInterface<RelayCase> {};

TEST_P(SetpointRelayTest, Relay1FollowsSetPoint1) {
  const RelayCase& c = GetParam();
  OnCard([&](Card& card) {
    card.image().SetFloat(16, 80.0f);  // a tare, so that net and gross differ
    card.image().SetU16(48, c.mode);
    card.image().SetFloat(50, c.value);
    card.image().SetFloat(54, c.deadband);
    card.image().SetFloat(58, c.preact);
    card.image().SetU16(62, 0x0020);  // set point 2 forced high throughout
    card.faults().excitationError = c.excitationError;
  });
  Load(c.load);
  EXPECT_EQ(ReadWeight().relays, c.relay1High ? 0x3 : 0x2);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SetpointRelayTest,
    ::testing::Values(RelayCase{"NetAboveValue", 0x04, 100, 0, 0, 200, false, true},
                      RelayCase{"NetNotAboveValue", 0x04, 100, 0, 0, 150, false, false},
                      RelayCase{"GrossAboveValue", 0x02, 100, 0, 0, 150, false, true},
                      RelayCase{"GrossBelowValue", 0x0A, 100, 0, 0, 50, false, true},
                      RelayCase{"GrossNotBelowValue", 0x0A, 100, 0, 0, 150, false, false},
                      RelayCase{"PreactTripsEarly", 0x02, 100, 0, 10, 95, false, true},
                      RelayCase{"ForcedHigh", 0x24, 1000, 0, 0, 0, false, true},
                      RelayCase{"ForcedLow", 0x14, 0, 0, 0, 500, false, false},
                      RelayCase{"ForcedHighWinsOverLow", 0x34, 0, 0, 0, 0, false, true},
                      RelayCase{"OnExcitationError", 0x44, 0, 0, 0, 0, true, true},
                      RelayCase{"OnExcitationErrorWithout", 0x44, 0, 0, 0, 500, false, false},
                      RelayCase{"OnExcitationGood", 0x84, 1000, 0, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<RelayCase>& info) { return info.param.name; });

TEST_F(CardWeighingTest, DeadbandHoldsARelayOnTheWayBack) {
  OnCard([](Card& card) {
    card.image().SetU16(48, 0x02);  // gross above 500, deadband 5
    card.image().SetFloat(54, 5.0f);
  });
  const struct {
    double load;
    uint16_t relay1;
  } steps[] = {{490, 0}, {502, 1}, {497, 1}, {494, 0}, {498, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.load);
    Load(step.load);
    EXPECT_EQ(ReadWeight().relays & 0x1, step.relay1);
  }
}

TEST_F(CardWeighingTest, DefaultSetPoint2SignalsAnEmptyScale) {
  Load(0.0);
  EXPECT_EQ(ReadWeight().relays, 0x2);
  Load(600.0);
  EXPECT_EQ(ReadWeight().relays, 0x1);
}

}  // namespace
}  // namespace vesmer::sim::test

namespace vesmer::sim::test {
namespace {

// What a test with known weights is made to fail by.
TEST_F(CardWeighingTest, LinearityAndCornerErrorsBendTheReadingWhereTheyShould) {
  struct Case {
    const char* name;
    double linearityLb;
    double cornerPercent;  // on sensor 2
    std::optional<size_t> over;
    double load;
    double reads;
  };
  const Case cases[] = {
      {"linearity at full capacity", 1.0, 0, std::nullopt, 1000, 1001},
      {"linearity at half capacity", 1.0, 0, std::nullopt, 500, 500.25},
      {"linearity leaves zero", 1.0, 0, std::nullopt, 0, 0},
      {"corner error, centred load", 0, 1.0, std::nullopt, 400, 401},
      {"corner error, load over that sensor", 0, 1.0, 1, 400, 402.8},
      {"corner error, load over another sensor", 0, 1.0, 0, 400, 400.4},
      {"placed load without errors", 0, 0, 3, 400, 400},
  };
  for (const Case& c : cases) {
    OnCard([&](Card& card) {
      card.scale().SetLinearityError(c.linearityLb);
      card.scale().sensors()[1].errorPercent = c.cornerPercent;
      card.scale().PlaceOver(c.over);
    });
    Load(c.load);
    EXPECT_NEAR(ReadWeight().gross, c.reads, 0.01) << c.name;
  }
}

}  // namespace
}  // namespace vesmer::sim::test
