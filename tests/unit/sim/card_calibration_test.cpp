#include <gtest/gtest.h>

#include "sim_test_support.h"

namespace vesmer::sim::test {
namespace {

constexpr uint16_t kLow = 100, kSpan = 101, kY4 = 102, kSoft = 108;

// The sensors give 10 % more signal than the card was calibrated for, so it reads 10 % high.
class CardCalibrationTest : public CardTest {
 protected:
  void SetUp() override {
    OnCard([](Card& card) {
      for (LoadSensor& sensor : card.scale().sensors()) sensor.ratedOutputMvPerV = 2.2;
    });
  }
  void SetCalWeights(float low, float span) {
    ASSERT_EQ(Run({104, 28, 8, Concat(FloatBytes(span), FloatBytes(low))}).result, 0);
  }
  static Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  int16_t LastCalType() { return Image().I16(44); }
};

TEST_F(CardCalibrationTest, HardCalibrationMakesTheScaleWeighTrue) {
  Load(300.0);
  ASSERT_NEAR(ReadWeight().gross, 330.0, 0.1);

  SetCalWeights(100.0f, 600.0f);
  Load(100.0);
  EXPECT_EQ(Run({kLow}).result, 0);
  EXPECT_NEAR(ReadWeight().gross, 100.0, 0.01);
  Load(600.0);
  EXPECT_EQ(Run({kSpan}).result, 0);
  EXPECT_NEAR(ReadWeight().gross, 600.0, 0.01);

  Load(300.0);
  EXPECT_NEAR(ReadWeight().gross, 300.0, 0.01);
  Load(0.0);
  EXPECT_NEAR(ReadWeight().gross, 0.0, 0.01);
  EXPECT_EQ(LastCalType(), 0);
}

TEST_F(CardCalibrationTest, SpanWithoutEnoughCountsAboveTheLowPointFails) {
  SetCalWeights(0.0f, 500.0f);
  Load(0.0);
  ASSERT_EQ(Run({kLow}).result, 0);
  const ParameterImage afterLow = Image();
  Load(0.02);
  EXPECT_EQ(Run({kSpan}).result, -8);
  EXPECT_EQ(Image(), afterLow);
}

TEST_F(CardCalibrationTest, Y4CalibrationUsesTheCertifiedSensors) {
  Load(0.0);
  EXPECT_EQ(Run({kY4}).result, 0);
  Load(300.0);
  EXPECT_NEAR(ReadWeight().gross, 300.0, 0.01);
  EXPECT_EQ(LastCalType(), 1);
}

TEST_F(CardCalibrationTest, Y4CalibrationNeedsEqualCertifiedSensors) {
  const ParameterImage before = Image();
  OnCard([](Card& card) { card.scale().sensors()[2].capacityLb = 500.0f; });
  EXPECT_EQ(Run({kY4}).result, -7);
  OnCard([](Card& card) {
    for (LoadSensor& sensor : card.scale().sensors()) sensor.serial.clear();
  });
  EXPECT_EQ(Run({kY4}).result, -6);
  EXPECT_EQ(Image(), before);
}

TEST_F(CardCalibrationTest, SoftCalibrationFollowsCapacityAndSensitivity) {
  Load(0.0);
  // The true sensitivity: the scale weighs true.
  ASSERT_EQ(Run({104, 96, 4, FloatBytes(2.2f)}).result, 0);
  EXPECT_EQ(Run({kSoft}).result, 0);
  Load(500.0);
  EXPECT_NEAR(ReadWeight().gross, 500.0, 0.01);
  EXPECT_EQ(LastCalType(), 2);

  // A sensitivity stated 25 % high makes the scale read 20 % low.
  Load(0.0);
  ASSERT_EQ(Run({104, 96, 4, FloatBytes(2.75f)}).result, 0);
  EXPECT_EQ(Run({kSoft}).result, 0);
  Load(500.0);
  EXPECT_NEAR(ReadWeight().gross, 400.0, 0.01);

  ASSERT_EQ(Run({104, 96, 4, FloatBytes(0.0f)}).result, 0);
  EXPECT_EQ(Run({kSoft}).result, -2);
}

TEST_F(CardCalibrationTest, RestoreUndoesACalibration) {
  const ParameterImage saved = Image();
  Load(0.0);
  ASSERT_EQ(Run({kSoft}).result, 0);
  ASSERT_NE(Image(), saved);
  EXPECT_EQ(Run({16}).result, 0);
  EXPECT_EQ(Image(), saved);
}

struct CalibrationRefusal {
  const char* name;
  void (*setUp)(Card&);
  int16_t result;

  friend void PrintTo(const CalibrationRefusal& c, std::ostream* os) { *os << c.name; }
};

class CalibrationRefusalTest : public CardCalibrationTest,
                               public ::testing::WithParamInterface<CalibrationRefusal> {};

TEST_P(CalibrationRefusalTest, EveryMethodRefusesAndKeepsItsCalibration) {
  SetCalWeights(0.0f, 500.0f);
  Load(0.0);
  OnCard([](Card& card) { GetParam().setUp(card); });
  rack_.RunScans(1);
  const ParameterImage before = Image();
  for (uint16_t code : {kLow, kSpan, kY4, kSoft}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Run({code}).result, GetParam().result);
  }
  EXPECT_EQ(Image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalibrationRefusalTest,
    ::testing::Values(
        CalibrationRefusal{"Motion", [](Card& c) { c.scale().StartMotion(std::chrono::seconds(5), 3.0); },
                    64},
        CalibrationRefusal{"ConversionError", [](Card& c) { c.faults().conversionError = true; }, 1},
        CalibrationRefusal{"ConverterFailure", [](Card& c) { c.faults().converterFailure = true; }, 2}),
    [](const ::testing::TestParamInfo<CalibrationRefusal>& info) { return info.param.name; });

}  // namespace
}  // namespace vesmer::sim::test
