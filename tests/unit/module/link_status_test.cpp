#include "module/link_status.h"

#include <gtest/gtest.h>

#include "module/block_transfers.h"
#include "rack_fixture.h"

namespace vesmer::module {
namespace {

class LinkStatusTest : public testing::RackFixture {
 protected:
  LinkStatus status{state, *drivers.library, clock};
};

TEST_F(LinkStatusTest, TellsWhereTheLinkLeadsAndHowItFares) {
  EXPECT_EQ(status.Driver(), drivers.library->driver(0).Name());
  EXPECT_EQ(status.Slot(), "slot 3");
  EXPECT_EQ(status.State(), "not opened");
  EXPECT_EQ(status.ReplyAge(), "");
  EXPECT_EQ(status.Version(), "");

  Connect();
  EXPECT_EQ(status.State(), "working");
  ASSERT_TRUE(ReadVersion(state).ok());
  state.versionRead = true;
  EXPECT_EQ(status.Version(), "Version 2.4");
  clock.Advance(std::chrono::milliseconds(2500));
  EXPECT_EQ(status.ReplyAge(), "last reply 2.5 s ago");
  EXPECT_EQ(status.Cause(), "");

  state.settings().Slot = 4;
  EXPECT_FALSE(ReadWeightRecord(state).ok());
  EXPECT_TRUE(status.State().starts_with("failing since ")) << status.State();
  EXPECT_EQ(status.State().size(), std::string("failing since hh:mm:ss").size());
  EXPECT_EQ(status.Cause(), "pccc: STS F0 EXT STS 06: address does not exist");
  const std::string since = status.State();
  // A later failure does not move the time the failing began; a good reply ends it.
  clock.Advance(std::chrono::seconds(3));
  EXPECT_FALSE(ReadWeightRecord(state).ok());
  EXPECT_EQ(status.State(), since);
  EXPECT_EQ(status.ReplyAge().substr(0, 11), "last reply ");
  state.settings().Slot = 3;
  ASSERT_TRUE(ReadWeightRecord(state).ok());
  EXPECT_EQ(status.State(), "working");
  EXPECT_EQ(status.Cause(), "");
  EXPECT_EQ(status.ReplyAge(), "last reply 0.0 s ago");
}

TEST_F(LinkStatusTest, NamesTheFrameVariantWithItsArea) {
  state.settings().N7FILENUM = 9;
  state.settings().N7OFFSET = 20;
  EXPECT_EQ(status.Variant(), "module file");
  state.settings().USEN7 = 1;
  EXPECT_EQ(status.Variant(), "integer file N9:20");
  state.settings().RemoteUnit = 1;
  EXPECT_EQ(status.Variant(), "remote N9:20");
  EXPECT_NE(status.Text().find("slot 3  |  remote N9:20  |  not opened"), std::string::npos)
      << status.Text();
}

}  // namespace
}  // namespace vesmer::module
