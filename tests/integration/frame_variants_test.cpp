// One vesmer-sim reached by one run of the program after another, each through its own frame
// variant, as an operator switching the connection settings would.
#include <gtest/gtest.h>

#include <optional>

#include "link_bench.h"
#include "module/block_transfers.h"
#include "module/startup.h"

namespace vesmer::integration {
namespace {

using test_support::NameOf;

// What one variant left in the processor's data table or the card's mailbox must neither pass
// for the card's answer to the next nor keep it from getting through.
TEST(FrameVariantsInTurn, BackupsAreByteIdenticalInAnyOrder) {
  SimServerProcess server(ServerOptionsFor(Backend::kEthernet));
  ASSERT_TRUE(server.running()) << server.greeting();
  // Each variant follows each other one once.
  const Variant order[] = {Variant::kModuleFile, Variant::kIntegerFile, Variant::kRemote,
                           Variant::kModuleFile, Variant::kRemote,      Variant::kIntegerFile,
                           Variant::kModuleFile};
  std::optional<module::ParameterImage> first;
  for (size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(std::to_string(i) + ": " + NameOf(order[i]));
    LinkBench bench(server);
    ASSERT_EQ(bench.Open(order[i]), 0);
    ASSERT_EQ(module::FirstContact(bench.state()), "");
    ASSERT_TRUE(module::ReadParameterBlock(bench.state()).ok());
    if (!first) first = bench.state().image;
    EXPECT_EQ(bench.state().image, *first);
  }
}

}  // namespace
}  // namespace vesmer::integration
