// vesmer-sim's DF1 line with its line faults, behind the df1 driver: every fault that the
// link-control rules get over leaves the traffic intact.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "link_bench.h"
#include "module/block_transfers.h"
#include "module/startup.h"

namespace vesmer::integration {
namespace {

class Df1LineFaults : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
    ASSERT_EQ(module::FirstContact(bench.state()), "");
  }

  LinkBench bench{Backend::kDf1};
};

TEST_P(Df1LineFaults, WeightAndParametersStillArrive) {
  bench.SetWeight(42.0);
  ASSERT_EQ(bench.server().Command(GetParam()), "ok");
  ASSERT_TRUE(module::ReadWeightRecord(bench.state()).ok());
  EXPECT_NEAR(bench.state().weight.grossWeight, 42.0f, kWeightTolerance);
  ASSERT_TRUE(module::ReadParameterBlock(bench.state()).ok());
  EXPECT_EQ(bench.state().block.capacity, 1000.0f);
}

// Faults that cost an acknowledgement timeout (a withheld ACK, a silent line) are tried on
// simulated time in the driver's own tests.
INSTANTIATE_TEST_SUITE_P(RecoveredByLinkControl, Df1LineFaults,
                         ::testing::Values("line-nak 2", "line-bad-checksum 3",
                                           "line-duplicate 2", "line-cut 2", "line-noise 11"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// A fault that link control cannot get over ends the message within the link's wait, in the
// line's own words; the line serves the next one once the fault is gone.
struct UnrecoveredFault {
  const char* name;
  const char* on;
  const char* off;
  const char* cause;
};

class Df1LineFailures : public ::testing::TestWithParam<UnrecoveredFault> {};

TEST_P(Df1LineFailures, SayWhatHappened) {
  LinkBench bench{Backend::kDf1};
  ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
  ASSERT_EQ(module::FirstContact(bench.state()), "");
  ASSERT_EQ(bench.server().Command(GetParam().on), "ok");
  EXPECT_FALSE(module::ReadWeightRecord(bench.state()).ok());
  EXPECT_EQ(bench.state().card.lastStatus().Text(), GetParam().cause);
  ASSERT_EQ(bench.server().Command(GetParam().off), "ok");
  EXPECT_TRUE(module::ReadWeightRecord(bench.state()).ok());
}

INSTANTIATE_TEST_SUITE_P(
    NotRecovered, Df1LineFailures,
    ::testing::Values(UnrecoveredFault{"SilentLine", "line-silent on", "line-silent off",
                                       "df1: no answer from node 15 after 3 enquiries"},
                      UnrecoveredFault{"EveryReplyCorrupt", "line-bad-checksum 100",
                                       "line-bad-checksum 0",
                                       "df1: every reply from node 15 failed its CRC"}),
    [](const ::testing::TestParamInfo<UnrecoveredFault>& info) { return info.param.name; });

TEST(Df1Station, WithADigitEightOrNineIsNoNodeAndSaysSo) {
  LinkBench bench{Backend::kDf1};
  ASSERT_EQ(bench.Open(Variant::kModuleFile), 0);
  bench.state().destination().SetStationByte(18);
  EXPECT_EQ(module::FirstContact(bench.state()), "Communication Failure!");
  EXPECT_EQ(bench.state().card.lastStatus().Text(), "df1: station 18 is not an octal number");
}

TEST(Df1LineSettings, NeedTheRackServedOnALine) {
  SimServerProcess server;
  ASSERT_TRUE(server.running());
  EXPECT_EQ(server.Command("line-nak 1"),
            "error: the rack is not served on a DF1 line (start with --df1)");
}

}  // namespace
}  // namespace vesmer::integration
