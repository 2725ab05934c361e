#include "module/weight_trend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ctime>
#include <string>

#include "support/time_zone.h"

namespace vesmer::module {
namespace {

using std::chrono::milliseconds;
using WallTime = platform::Clock::WallTime;

// 2026-12-16 11:05:03.2 UTC.
const WallTime kNoon = WallTime(std::chrono::seconds(1797419103)) + milliseconds(200);

using vesmer::testing::TimeZone;

TEST(TrendSampleTest, TakesTheUnitAndMotionFromTheStatusWord) {
  const WeightRecord record{.netWeight = 100, .grossWeight = 150, .rateOfChange = -2,
                            .statusWord = status_bits::kMotion};
  const TrendSample kilograms = TrendSampleOf(record, kNoon);
  EXPECT_TRUE(kilograms.kilograms);
  EXPECT_TRUE(kilograms.motion);
  EXPECT_FLOAT_EQ(kilograms.net, 45.35924f);
  EXPECT_FLOAT_EQ(kilograms.gross, 150 * 0.4535924f);
  EXPECT_FLOAT_EQ(kilograms.rate, -2 * 0.4535924f);

  WeightRecord pounds = record;
  pounds.statusWord = status_bits::kPounds;
  const TrendSample inPounds = TrendSampleOf(pounds, kNoon);
  EXPECT_FALSE(inPounds.kilograms);
  EXPECT_FALSE(inPounds.motion);
  EXPECT_FLOAT_EQ(inPounds.net, 100);
  EXPECT_EQ(inPounds.time, kNoon);
}

TEST(TrendBufferTest, KeepsTheLastSpanOfPolls) {
  TrendBuffer buffer;
  // Eleven minutes of polls at 5 Hz.
  for (int i = 0; i < 11 * 60 * 5; ++i) {
    buffer.Add({.time = kNoon + milliseconds(200) * i, .net = static_cast<float>(i)});
  }
  const auto& samples = buffer.samples();
  EXPECT_EQ(samples.back().net, 11 * 60 * 5 - 1);
  EXPECT_EQ(samples.back().time - samples.front().time, std::chrono::minutes(10));
  EXPECT_EQ(samples.size(), 10u * 60 * 5 + 1);
}

TEST(TrendBufferTest, PollsFasterThanItsRoomKeepTheNewestInOrder) {
  TrendBuffer buffer;
  // A millisecond apart: the span never pushes any out, the room does, again and again.
  const size_t added = 3 * TrendBuffer::kMostSamples + 7;
  for (size_t i = 0; i < added; ++i) {
    buffer.Add({.time = kNoon + milliseconds(i), .net = static_cast<float>(i)});
  }
  const auto samples = buffer.samples();
  ASSERT_EQ(samples.size(), TrendBuffer::kMostSamples);
  for (size_t i = 0; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i].net, static_cast<float>(added - TrendBuffer::kMostSamples + i));
  }
}

TEST(TrendBufferTest, AClockSetBackStartsTheRecordAgain) {
  TrendBuffer buffer(std::chrono::seconds(60));
  buffer.Add({.time = kNoon, .net = 1});
  buffer.Add({.time = kNoon + milliseconds(200), .net = 2});
  buffer.Add({.time = kNoon - std::chrono::hours(1), .net = 3});
  ASSERT_EQ(buffer.samples().size(), 1u);
  EXPECT_EQ(buffer.samples().front().net, 3);
}

TEST(TrendCsvTest, OneLinePerSampleInLocalTimeWithItsOffset) {
  struct Case {
    const char* tz;
    const char* time;
  };
  const TrendSample samples[] = {
      {.time = kNoon, .gross = 1234.5f, .net = 1000.25f, .rate = -0.5f, .motion = true,
       .kilograms = false},
      {.time = kNoon + milliseconds(200), .gross = 0, .net = -3.0004f, .rate = 0,
       .motion = false, .kilograms = true},
  };
  for (const Case c : {Case{"UTC0", "2026-12-16T11:05:03"}, Case{"IST-5:30", "2026-12-16T16:35:03"},
                       Case{"NST3:30", "2026-12-16T07:35:03"}}) {
    TimeZone zone(c.tz);
    const std::string offset = std::string(c.tz) == "UTC0"       ? "+00:00"
                               : std::string(c.tz) == "IST-5:30" ? "+05:30"
                                                                 : "-03:30";
    EXPECT_EQ(TrendCsv(samples),
              "time,gross,net,rate_of_change_per_s,motion,unit\n" + std::string(c.time) +
                  ".200" + offset + ",1234.500,1000.250,-0.500,1,lbs\n" + std::string(c.time) +
                  ".400" + offset + ",0.000,-3.000,0.000,0,kgs\n")
        << c.tz;
  }
}

TEST(TrendCsvTest, TimesBeforeTheEpochKeepTheirMilliseconds) {
  TimeZone zone("UTC0");
  EXPECT_EQ(IsoLocalTime(WallTime(milliseconds(-1))), "1969-12-31T23:59:59.999+00:00");
}

}  // namespace
}  // namespace vesmer::module
