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

constexpr float kWeightTolerance = 0.05f;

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

TEST(Df1LineSettings, NeedTheRackServedOnALine) {
  SimServerProcess server;
  ASSERT_TRUE(server.running());
  EXPECT_EQ(server.Command("line-nak 1"),
            "error: the rack is not served on a DF1 line (start with --df1)");
}

}  // namespace
}  // namespace vesmer::integration
