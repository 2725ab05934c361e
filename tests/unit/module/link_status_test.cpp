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
  EXPECT_EQ(status.Driver().English(), drivers.library->driver(0).Name());
  EXPECT_EQ(status.Slot().English(), "slot 3");
  EXPECT_EQ(status.State().English(), "not opened");
  EXPECT_EQ(status.ReplyAge().English(), "");
  EXPECT_EQ(status.Version().English(), "");

  Connect();
  EXPECT_EQ(status.State().English(), "working");
  ASSERT_TRUE(ReadVersion(state).ok());
  state.versionRead = true;
  EXPECT_EQ(status.Version().English(), "Version 2.4");
  clock.Advance(std::chrono::milliseconds(2500));
  EXPECT_EQ(status.ReplyAge().English(), "last reply 2.5 s ago");
  EXPECT_EQ(status.Cause().English(), "");

  state.settings().Slot = 4;
  EXPECT_FALSE(ReadWeightRecord(state).ok());
  EXPECT_TRUE(status.State().English().starts_with("failing since ")) << status.State().English();
  EXPECT_EQ(status.State().English().size(), std::string("failing since hh:mm:ss").size());
  EXPECT_EQ(status.Cause().English(), "pccc: STS F0 EXT STS 06: address does not exist");
  const std::string since = status.State().English();
  // A later failure does not move the time the failing began; a good reply ends it.
  clock.Advance(std::chrono::seconds(3));
  EXPECT_FALSE(ReadWeightRecord(state).ok());
  EXPECT_EQ(status.State().English(), since);
  EXPECT_EQ(status.ReplyAge().English().substr(0, 11), "last reply ");
  state.settings().Slot = 3;
  ASSERT_TRUE(ReadWeightRecord(state).ok());
  EXPECT_EQ(status.State().English(), "working");
  EXPECT_EQ(status.Cause().English(), "");
  EXPECT_EQ(status.ReplyAge().English(), "last reply 0.0 s ago");
}

TEST_F(LinkStatusTest, NamesTheFrameVariantWithItsArea) {
  state.settings().N7FILENUM = 9;
  state.settings().N7OFFSET = 20;
  EXPECT_EQ(status.Variant().English(), "module file");
  state.settings().USEN7 = 1;
  EXPECT_EQ(status.Variant().English(), "integer file N9:20");
  state.settings().RemoteUnit = 1;
  EXPECT_EQ(status.Variant().English(), "remote N9:20");
  EXPECT_NE(status.Text().find("slot 3  |  remote N9:20  |  not opened"), std::string::npos)
      << status.Text();
}

}  // namespace
}  // namespace vesmer::module
