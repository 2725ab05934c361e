// The link-level cases every driver must pass, run against the in-process driver and against
// the ethernet and df1 drivers talking to vesmer-sim, in each frame variant.
#include <gtest/gtest.h>

#include <tuple>

#include "link_bench.h"
#include "module/block_transfers.h"
#include "module/startup.h"
#include "support/link_seam.h"

namespace vesmer::integration {
namespace {

using Case = std::tuple<Backend, Variant>;


class LinkSuite : public ::testing::TestWithParam<Case> {
 protected:
  LinkSuite() : bench(std::get<Backend>(GetParam())) {}

  void SetUp() override {
    ASSERT_EQ(bench.Open(std::get<Variant>(GetParam())), 0);
    ASSERT_EQ(module::FirstContact(state()), "");
  }

  module::RunState& state() { return bench.state(); }

  LinkBench bench;
};

TEST_P(LinkSuite, TheConfiguredDriverCarriesTheTraffic) {
  const Backend backend = std::get<Backend>(GetParam());
  EXPECT_EQ(state().DriverName(0), backend == Backend::kEthernet ? "vesmer-sim"
                                   : backend == Backend::kDf1    ? "vesmer-sim line"
                                                                 : "simulator");
}

TEST_P(LinkSuite, FullParameterReadThenChangedChunksWriteBack) {
  ASSERT_TRUE(module::ReadParameterBlock(state()).ok());
  ASSERT_TRUE(state().parametersRead);
  EXPECT_EQ(state().block.capacity, 1000.0f);
  EXPECT_EQ(state().block.calYear, 2024);
  EXPECT_EQ(state().block.setpoint[1].value, 50.0f);

  // Fields in three different chunks.
  state().block.motionTolerance = 2.5f;
  state().block.setpoint[1].value = 75.0f;
  state().block.calYear = 2031;
  ASSERT_TRUE(module::WriteParameterBlock(state(), module::kPageWriteTail).ok());

  state().block = {};
  state().parametersRead = false;
  ASSERT_TRUE(module::ReadParameterBlock(state()).ok());
  EXPECT_EQ(state().block.motionTolerance, 2.5f);
  EXPECT_EQ(state().block.setpoint[1].value, 75.0f);
  EXPECT_EQ(state().block.calYear, 2031);
  EXPECT_EQ(state().block.capacity, 1000.0f);
  EXPECT_FALSE(module::ParameterBlockDiffers(state()));
}

TEST_P(LinkSuite, WeightReadsFollowTheLoad) {
  for (const double lb : {120.0, 35.5, 0.0}) {
    bench.SetWeight(lb);
    ASSERT_TRUE(module::ReadWeightRecord(state()).ok()) << lb;
    EXPECT_NEAR(state().weight.grossWeight, lb, kWeightTolerance);
    EXPECT_NEAR(state().weight.netWeight, lb, kWeightTolerance);
    EXPECT_EQ(test_support::MailboxOf(state()).response.Word(1), module::command::kReadWeight);
  }
}

TEST_P(LinkSuite, TareTakesTheLoadAsTareWeight) {
  bench.SetWeight(80.0);
  // The card refuses a tare while the load it last converted was moving: it is asked only once
  // a reading shows the load steady. The bound is only ever reached when it never settles.
  constexpr int kReadsToSettle = 50;
  int reads = 0;
  do {
    ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
    ASSERT_LT(++reads, kReadsToSettle) << "the load never settled";
  } while (state().weight.statusWord & module::status_bits::kMotion);
  const module::CardAnswer tare = state().card.Run({.code = module::command::kTare});
  ASSERT_TRUE(tare.status.ok());
  EXPECT_EQ(tare.resultCode, module::result::kDone);

  ASSERT_TRUE(module::ReadWeightRecord(state()).ok());
  EXPECT_NEAR(state().weight.grossWeight, 80.0f, kWeightTolerance);
  EXPECT_NEAR(state().weight.netWeight, 0.0f, kWeightTolerance);
  ASSERT_TRUE(module::ReadParameterBlock(state()).ok());
  EXPECT_NEAR(state().block.tareWeight, 80.0f, kWeightTolerance);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const auto [backend, variant] = info.param;
  const char* backendName = backend == Backend::kInProcess ? "InProcess"
                            : backend == Backend::kEthernet  ? "Ethernet"
                                                             : "Df1";
  const char* variantName = variant == Variant::kModuleFile    ? "ModuleFile"
                            : variant == Variant::kIntegerFile ? "IntegerFile"
                                                               : "Remote";
  return std::string(backendName) + variantName;
}

INSTANTIATE_TEST_SUITE_P(
    EveryDriverAndVariant, LinkSuite,
    ::testing::Combine(::testing::Values(Backend::kInProcess, Backend::kEthernet, Backend::kDf1),
                       ::testing::Values(Variant::kModuleFile, Variant::kIntegerFile,
                                         Variant::kRemote)),
    CaseName);

}  // namespace
}  // namespace vesmer::integration
