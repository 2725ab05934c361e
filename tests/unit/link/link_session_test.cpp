#include "link/link_session.h"

#include <gtest/gtest.h>

#include <optional>

#include "dtl/failure_cause.h"
#include "fake_dtl.h"

namespace vesmer::link {
namespace {

using testing::FakeDtl;

class LinkSessionTest : public ::testing::Test {
 protected:
  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  settings::AddressRecord destination;
  FakeDtl dtl;
  LinkSession session{dtl, timers, destination};
  const uint8_t frame[6] = {0xA2, 42, 9, 0xC0, 3, 0};
  uint8_t reply[42] = {};
};

TEST_F(LinkSessionTest, OpenStartsEnumeratesAndOpensEveryDriverInOrder) {
  EXPECT_EQ(session.OpenLinkSession(), 0);
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(dtl.calls, (std::vector<std::string>{"start", "enumerate 5000", "open 0 first",
                                                  "open 1 second", "open 2 third"}));
  EXPECT_EQ(session.DriverName(1), "second");
}

// A driver that fails to open has settings it cannot use: the drivers after it open all the
// same, and only a destination naming it counts as a driver that did not open.
TEST_F(LinkSessionTest, SecondOfThreeDriversFailingLeavesTheOthersOpen) {
  dtl.failures["open 1"] = 17;
  EXPECT_EQ(session.OpenLinkSession(), 17);
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(dtl.calls, (std::vector<std::string>{"start", "enumerate 5000", "open 0 first",
                                                  "open 1 second", "open 2 third"}));
  destination.SetType(100);
  for (const int32_t index : {0, 1, 2, 3}) {
    destination.SetDriverIndex(index);
    EXPECT_EQ(session.DestinationDriverFailed(), index == 1) << index;
  }
  destination.SetType(5);
  destination.SetDriverIndex(1);
  EXPECT_FALSE(session.DestinationDriverFailed());

  dtl.calls.clear();
  session.CloseLinkSession();
  EXPECT_EQ(dtl.calls, (std::vector<std::string>{"close 0", "close 1", "close 2", "stop 0"}));
  EXPECT_FALSE(session.DestinationDriverFailed());
}

TEST_F(LinkSessionTest, StartOrEnumerationFailureStopsWithTheCode) {
  for (const std::string step : {"start", "enumerate"}) {
    FakeDtl failing;
    failing.failures[step] = 3;
    LinkSession s(failing, timers, destination);
    EXPECT_EQ(s.OpenLinkSession(), 3) << step;
    EXPECT_FALSE(s.IsOpen()) << step;
    EXPECT_EQ(failing.calls.back(), "stop 3") << step;
  }
}

TEST_F(LinkSessionTest, NoDriversFoundStillCountsAsOpen) {
  dtl.driverNames.clear();
  EXPECT_EQ(session.OpenLinkSession(), 0);
  EXPECT_TRUE(session.IsOpen());
  EXPECT_EQ(session.DriverCount(), 0);
}

TEST_F(LinkSessionTest, ExchangeSendsCommand0FWithTheDestinationRecord) {
  destination.SetType(100);
  destination.SetDriverIndex(2);
  destination.SetStationByte(5);
  session.OpenLinkSession();
  dtl.responder = [](const std::vector<uint8_t>&) {
    return FakeDtl::Data(std::vector<uint8_t>(42, 0x11));
  };
  EXPECT_TRUE(session.ExchangeFrame(frame, 6, reply, 42).ok());
  EXPECT_EQ(dtl.lastCommand, 0x0F);
  EXPECT_EQ(dtl.lastDestination, std::vector<uint8_t>(destination.bytes.begin(),
                                                      destination.bytes.end()));
  EXPECT_EQ(reply[41], 0x11);
  EXPECT_EQ(session.LastReplyLength(), 42u);
}

TEST_F(LinkSessionTest, RefusedMessageFailsWithoutWaiting) {
  session.OpenLinkSession();
  dtl.responder = [](const std::vector<uint8_t>&) {
    return FakeDtl::Refused();
  };
  const auto before = clock.Now();
  EXPECT_FALSE(session.ExchangeFrame(frame, 6, reply, 42).ok());
  EXPECT_EQ(clock.Now(), before);
}

TEST_F(LinkSessionTest, SilentMessageFailsAfterTenWaitsWhileTimersKeepRunning) {
  session.OpenLinkSession();
  int ticks = 0;
  timers.Add(std::chrono::milliseconds(250), true, [&] { ++ticks; });
  dtl.responder = [](const std::vector<uint8_t>&) {
    return FakeDtl::Never();
  };
  const auto before = clock.Now();
  EXPECT_FALSE(session.ExchangeFrame(frame, 6, reply, 42).ok());
  EXPECT_EQ(clock.Now() - before, std::chrono::milliseconds(1000));
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(dtl.abandoned, 1);
}

TEST_F(LinkSessionTest, LateCompletionDoesNotEndTheNextMessagesWait) {
  session.OpenLinkSession();
  dtl.responder = [](const std::vector<uint8_t>&) {
    return FakeDtl::Never();
  };
  EXPECT_FALSE(session.ExchangeFrame(frame, 6, reply, 42).ok());
  const std::function<void()> late = dtl.pending;
  late();  // the first message completes after its wait gave up
  EXPECT_FALSE(session.ExchangeFrame(frame, 6, reply, 42).ok());
}

TEST_F(LinkSessionTest, MessageCompletedWhileTheWaitDrivesTheLibraryEndsTheWait) {
  session.OpenLinkSession();
  dtl.responder = [](const std::vector<uint8_t>&) { return FakeDtl::Never(); };
  dtl.completeWhenDriven = true;
  EXPECT_TRUE(session.ExchangeFrame(frame, 6, reply, 42).ok());
  EXPECT_EQ(dtl.driven, 1);
  EXPECT_EQ(dtl.abandoned, 0);
}

TEST_F(LinkSessionTest, CompletionWithAnErrorStatusFails) {
  session.OpenLinkSession();
  dtl.responder = [](const std::vector<uint8_t>&) {
    return FakeDtl::Reply{FakeDtl::Answer::kComplete, {}, dtl::kCompletionPcccErrorBase | 0x10};
  };
  EXPECT_FALSE(session.ExchangeFrame(frame, 6, reply, 42).ok());
}

// The session hands on what the library tells of a failure, or what the completion status
// alone says, and names its own cause when no completion came.
TEST_F(LinkSessionTest, FailureNamesItsCause) {
  struct Case {
    const char* what;
    FakeDtl::Reply reply;
    platform::Status told;
    platform::Status cause;
  };
  const platform::Status refusedTcp{platform::Layer::kConnection, 111,
                                    "cannot connect to 10.0.0.9:44818: Connection refused"};
  const Case cases[] = {
      {"refused", FakeDtl::Refused(), {}, dtl::DtlErrorCause(dtl::kDtlTransportRefused)},
      {"never completes", FakeDtl::Never(), {},
       {platform::Layer::kLink, LinkSession::kCauseNoCompletion,
        "no completion from the driver within 1000 ms"}},
      {"address refused by the processor",
       {FakeDtl::Answer::kComplete, {}, dtl::kCompletionPcccErrorBase | 0xF0 | 0x0600},
       {},
       {platform::Layer::kPccc, 0x06F0, "STS F0 EXT STS 06: address does not exist"}},
      {"driver tells more", {FakeDtl::Answer::kComplete, {}, dtl::kCompletionConnectionLost},
       refusedTcp, refusedTcp},
  };
  session.OpenLinkSession();
  for (const Case& c : cases) {
    dtl.responder = [&c](const std::vector<uint8_t>&) { return c.reply; };
    dtl.told = c.told;
    EXPECT_EQ(session.ExchangeFrame(frame, 6, reply, 42), c.cause) << c.what;
  }
  session.CloseLinkSession();
  EXPECT_EQ(session.ExchangeFrame(frame, 6, reply, 42).code(), LinkSession::kCauseNotOpen);
}

// A timer handler run inside a frame's wait that sends a frame of its own is refused before
// anything goes out: both would wait on the one completion, and its reply could end the
// other's wait.
TEST_F(LinkSessionTest, AFrameInsideAnotherFramesWaitIsRefusedUnsent) {
  ASSERT_EQ(session.OpenLinkSession(), 0);
  dtl.responder = [](const std::vector<uint8_t>&) { return FakeDtl::Never(); };
  std::optional<platform::Status> nested;
  timers.Add(std::chrono::milliseconds(150), true, [&] {
    if (!nested) nested = session.ExchangeFrame(frame, sizeof frame, reply, sizeof reply);
  });
  const platform::Status outer = session.ExchangeFrame(frame, sizeof frame, reply, sizeof reply);
  EXPECT_EQ(outer.code(), LinkSession::kCauseNoCompletion);
  ASSERT_TRUE(nested);
  EXPECT_EQ(*nested, platform::Status(platform::Layer::kLink, LinkSession::kCauseExchangeOpen,
                                      "another frame is still waiting for its reply"));
  EXPECT_EQ(dtl.frames.size(), 1u);
  EXPECT_FALSE(session.ExchangeOpen());
  // Once the wait is over the next frame goes out.
  dtl.responder = [](const std::vector<uint8_t>&) { return FakeDtl::Reply{}; };
  EXPECT_TRUE(session.ExchangeFrame(frame, sizeof frame, reply, sizeof reply).ok());
}

}  // namespace
}  // namespace vesmer::link
