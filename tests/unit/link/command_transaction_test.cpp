#include "link/command_transaction.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <utility>

#include "fake_dtl.h"
#include "link/link_stack.h"
#include "remote_side.h"

namespace vesmer::link {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::FakeDtl;

// A card behind module-file frames that answers a command after `readsBeforeAnswer` reads, or
// never.
class ScriptedCard {
 public:
  int readsBeforeAnswer = 0;
  bool silent = false;
  int writes = 0;
  int reads = 0;

  FakeDtl::Reply Serve(const Bytes& frame) {
    if (frame[0] == 0xAA) {
      ++writes;
      pending_ = readsBeforeAnswer;
      commandHandshake_ = static_cast<uint16_t>(frame[6] | frame[7] << 8);
      answered_ = false;
      return {};
    }
    ++reads;
    if (writes > 0 && !silent && !answered_ && pending_-- <= 0) {
      handshake_ = static_cast<uint16_t>(commandHandshake_ + 1);
      answered_ = true;
    }
    Bytes block(42);
    block[0] = static_cast<uint8_t>(handshake_ & 0xFF);
    block[1] = static_cast<uint8_t>(handshake_ >> 8);
    block[4] = 0x07;  // result code 7
    return FakeDtl::Data(block);
  }

 private:
  uint16_t handshake_ = 0x1234;
  uint16_t commandHandshake_ = 0;
  int pending_ = 0;
  bool answered_ = false;
};

class RecordingDisplay : public ProgressDisplay {
 public:
  std::vector<int> shown;
  std::vector<int> busy;
  bool visible = false;
  void ShowProgress(int percent) override {
    shown.push_back(percent);
    visible = true;
  }
  void ShowBusy(int step) override {
    busy.push_back(step);
    visible = true;
  }
  void HideProgress() override { visible = false; }
  void ShowWaiting(const platform::Message& forWhom, int) override {
    waiting.push_back(forWhom.English());
    visible = true;
  }
  std::vector<std::string> waiting;
};

class CommandTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.OpenLinkSession();
    dtl.responder = [this](const Bytes& frame) { return card.Serve(frame); };
    progress.AttachDisplay(&display);
    mailbox.response.SetWord(0, 0x1234);  // the card's last answer, as first contact reads it
  }

  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  RecordingDisplay display;
  FakeDtl dtl;
  ScriptedCard card;
  LinkStack link{dtl, timers};
  settings::ConnectionSettings& settings = link.settings;
  Mailbox& mailbox = link.mailbox;
  Progress& progress = link.progress;
  TickClock& ticks = link.ticks;
  LinkSession& session = link.session;
  CommandTransaction& transaction = link.transaction;
};

TEST_F(CommandTransactionTest, PromptAnswerTakesOneWriteAndOneRead) {
  mailbox.command.SetCommandCode(2);
  EXPECT_TRUE(transaction.RunCommand().ok());
  EXPECT_EQ(card.writes, 1);
  EXPECT_EQ(card.reads, 1);
  EXPECT_EQ(mailbox.response.HandshakeWord(), 0x1235);
  EXPECT_EQ(mailbox.response.ResultCode(), 7);
  EXPECT_EQ(progress.value(), 4);
  // Over in a few milliseconds: the bar never flashes.
  EXPECT_TRUE(display.shown.empty());
  EXPECT_FALSE(display.visible);
  EXPECT_FALSE(transaction.Busy());
}

TEST_F(CommandTransactionTest, CommandCarriesTheLastAnswersHandshake) {
  mailbox.command.SetWord(0, 0x9999);
  card.readsBeforeAnswer = 3;
  EXPECT_TRUE(transaction.RunCommand().ok());
  EXPECT_EQ(dtl.frames[0][6] | dtl.frames[0][7] << 8, 0x1234);
  EXPECT_EQ(card.reads, 4);
}

TEST_F(CommandTransactionTest, SilentCardFailsAtTheFirstReadPastTheBound) {
  struct Case {
    int bound;
    int32_t ticks;
  };
  for (const Case c : {Case{30, 120}, Case{3, 12}}) {
    card.silent = true;
    mailbox.response.SetWord(0, 0x1234);
    ticks.Set(1000);
    mailbox.command.SetCommandCode(107);
    EXPECT_EQ(transaction.RunCommand(c.bound),
              platform::Status(platform::Layer::kCard, CommandTransaction::kCauseNoAnswer,
                               "card did not answer command 107 within " +
                                   std::to_string(c.bound) + " s"))
        << c.bound;
    // The last read is the first one that ends with the clock past write time + bound.
    EXPECT_EQ(ticks.Now() - 1000, c.ticks + 1) << c.bound;
    EXPECT_FALSE(transaction.Busy());
  }
}

TEST_F(CommandTransactionTest, BoundCountsAcrossTheTickClockWrap) {
  card.readsBeforeAnswer = 60;  // a few ticks, well within the bound
  ticks.Set(INT32_MAX - 1);
  EXPECT_TRUE(transaction.RunCommand(3).ok());
  EXPECT_LT(ticks.Now(), 0);
}

TEST_F(CommandTransactionTest, BusyWaitAndWaitTicksCountAcrossTheTickClockWrap) {
  ticks.Set(INT32_MAX - 5);
  transaction.WaitTicks(16);
  EXPECT_EQ(ticks.Now(), INT32_MIN + 11);

  ticks.Set(INT32_MAX - 5);
  transaction.SetBusyFlag();
  EXPECT_FALSE(transaction.RunCommand().ok());
  EXPECT_EQ(ticks.Now(), INT32_MIN + 15);
  EXPECT_TRUE(dtl.frames.empty());
}

TEST_F(CommandTransactionTest, BusyFlagHeldFailsAfterTwentyTicksWithoutSending) {
  transaction.SetBusyFlag();
  ticks.Set(50);
  mailbox.command.SetCommandCode(2);
  EXPECT_EQ(transaction.RunCommand().code(), CommandTransaction::kCauseBusy);
  EXPECT_EQ(ticks.Now(), 71);
  EXPECT_TRUE(dtl.frames.empty());
  EXPECT_TRUE(transaction.Busy());  // the running transaction's state is not touched
  transaction.ClearBusyFlag();
  EXPECT_TRUE(transaction.RunCommand().ok());
  EXPECT_EQ(card.writes, 1);
}

TEST_F(CommandTransactionTest, FailedWriteEndsAtOnceWithoutPolling) {
  dtl.responder = [](const Bytes&) { return FakeDtl::Refused(); };
  EXPECT_FALSE(transaction.RunCommand().ok());
  EXPECT_EQ(dtl.frames.size(), 1u);
  EXPECT_FALSE(transaction.Busy());
  EXPECT_FALSE(display.visible);
}

TEST_F(CommandTransactionTest, FailedReadEndsThePolling) {
  card.readsBeforeAnswer = 5;
  int reads = 0;
  dtl.responder = [&](const Bytes& frame) {
    if (frame[0] == 0xA2 && ++reads == 2) return FakeDtl::Never();
    return card.Serve(frame);
  };
  EXPECT_FALSE(transaction.RunCommand().ok());
  EXPECT_EQ(reads, 2);
}

// Every frame move of a transaction that outlasts the delay is shown, from the first move past
// it; the moves before stay off the screen.
TEST_F(CommandTransactionTest, SlowTransactionIsShownFromTheFirstMovePastTheDelay) {
  card.readsBeforeAnswer = 5;  // one write and six reads: seven moves
  std::vector<platform::Clock::Duration> moveTimes;
  const platform::Clock::TimePoint start = clock.Now();
  dtl.responder = [&](const Bytes& frame) {
    moveTimes.push_back(clock.Now() - start);
    clock.Advance(std::chrono::milliseconds(60));
    return card.Serve(frame);
  };
  EXPECT_TRUE(transaction.RunCommand().ok());
  ASSERT_EQ(progress.value(), 14);
  const auto hidden = std::count_if(moveTimes.begin(), moveTimes.end(), [](auto t) {
    return t < Progress::kShowDelay;
  });
  ASSERT_GT(hidden, 1);
  ASSERT_LT(hidden, 7);
  std::vector<int> expected;
  for (int value = 2 * static_cast<int>(hidden) + 2; value <= 14; value += 2) {
    expected.push_back(value);
  }
  EXPECT_EQ(display.shown, expected);
  EXPECT_FALSE(display.visible);
}

// Past a full bar the wait goes on: a busy marker moves with each frame, never a still "100%".
TEST_F(CommandTransactionTest, WaitPastAFullBarIsShownBusy) {
  progress.SetShowDelay(platform::Clock::Duration::zero());
  card.readsBeforeAnswer = 80;  // one write and 81 reads: 82 moves
  EXPECT_TRUE(transaction.RunCommand().ok());
  ASSERT_EQ(display.shown.size(), 51u);  // the start, then moves 1 to 50
  EXPECT_EQ(display.shown.front(), 0);
  EXPECT_EQ(display.shown.back(), 100);
  std::vector<int> busySteps(32);
  std::iota(busySteps.begin(), busySteps.end(), 1);  // moves 51 to 82
  EXPECT_EQ(display.busy, busySteps);
  EXPECT_FALSE(display.visible);

  // The next transaction starts with a bar again.
  display.shown.clear();
  card.readsBeforeAnswer = 0;
  EXPECT_TRUE(transaction.RunCommand().ok());
  EXPECT_EQ(display.shown, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(progress.busySteps(), 0);
}

// A card behind module-file frames that answers at the first read that comes `answerAfter`
// or more after its command on the clock, or never.
class TimedCard {
 public:
  explicit TimedCard(const platform::Clock& clock) : clock_(clock) {}

  std::optional<std::chrono::microseconds> answerAfter;

  FakeDtl::Reply Serve(const Bytes& frame) {
    if (frame[0] == 0xAA) {
      commandAt_ = clock_.Now();
      handshake_ = static_cast<uint16_t>(frame[6] | frame[7] << 8);
      return {};
    }
    if (commandAt_ && answerAfter && clock_.Now() - *commandAt_ >= *answerAfter) {
      answer_ = static_cast<uint16_t>(handshake_ + 1);
      commandAt_.reset();
    }
    Bytes block(42);
    block[0] = static_cast<uint8_t>(answer_);
    block[1] = static_cast<uint8_t>(answer_ >> 8);
    return FakeDtl::Data(block);
  }

 private:
  const platform::Clock& clock_;
  std::optional<platform::Clock::TimePoint> commandAt_;
  uint16_t handshake_ = 0;
  uint16_t answer_ = 0;
};

// The transaction on a fast link, with the simulated time of every message sent.
class PacedReadingTest : public CommandTransactionTest {
 protected:
  static constexpr std::chrono::microseconds kRoundTrip{100};  // a read on EtherNet/IP

  void SetUp() override {
    CommandTransactionTest::SetUp();
    clock.SetSatisfiedWaitCost(kRoundTrip);
    mailbox.response.SetWord(0, 0);
    Serve([this](const Bytes& frame) { return timed.Serve(frame); });
  }

  void Serve(FakeDtl::Responder card) {
    dtl.responder = [this, card](const Bytes& frame) {
      sentAt.push_back(clock.Now());
      return card(frame);
    };
  }

  TimedCard timed{clock};
  std::vector<platform::Clock::TimePoint> sentAt;
};

TEST_F(PacedReadingTest, ACardThatAnswersSoonIsHeardSoonWithFewFrames) {
  using std::chrono::microseconds;
  using std::chrono::milliseconds;
  struct Case {
    const char* what;
    microseconds answerAfter;
    size_t frames;
    microseconds within;
  };
  const Case cases[] = {
      {"at once: one write and one read, no pause", microseconds(0), 2, 2 * kRoundTrip},
      {"after 20 ms", milliseconds(20), 8, milliseconds(25)},
  };
  for (const Case& c : cases) {
    timed.answerAfter = c.answerAfter;
    sentAt.clear();
    const auto start = clock.Now();
    EXPECT_TRUE(transaction.RunCommand().ok()) << c.what;
    EXPECT_LE(sentAt.size(), c.frames) << c.what;
    EXPECT_LE(clock.Now() - start, c.within) << c.what;
  }
}

// Through the remote exchange area a read is a request and its polls: the pauses count
// messages, not reads.
TEST_F(PacedReadingTest, WaitingOnASilentCardSendsAtMostSixtyMessagesASecond) {
  ResponseBlock silent;
  testing::RemoteSide remote(silent, clock);
  for (const bool viaRemote : {false, true}) {
    settings.RemoteUnit = viaRemote;
    if (viaRemote) Serve([&](const Bytes& frame) { return remote.Serve(frame); });
    sentAt.clear();
    ticks.Set(0);
    const auto start = clock.Now();
    EXPECT_FALSE(transaction.RunCommand(3).ok()) << viaRemote;
    // The bound still ends the reading at the first read past it.
    EXPECT_EQ(ticks.Now(), 13) << viaRemote;
    const double seconds = std::chrono::duration<double>(clock.Now() - start).count();
    EXPECT_LE(double(sentAt.size()), 60 * seconds) << viaRemote;
    const auto inFirstSecond = std::count_if(sentAt.begin(), sentAt.end(), [&](auto at) {
      return at - start < std::chrono::seconds(1);
    });
    EXPECT_LE(inFirstSecond, 62) << viaRemote;
  }
}

// A card behind module-file frames that looks at its mailbox when a read reaches it.
class MailboxCard {
 public:
  virtual ~MailboxCard() = default;
  virtual FakeDtl::Reply Serve(const Bytes& frame) = 0;

  std::vector<uint16_t> taken;  // command codes, in order

 protected:
  static uint16_t Word(const Bytes& block, int index) {
    return static_cast<uint16_t>(block[2 * index] | block[2 * index + 1] << 8);
  }
  // The response block: the answer's handshake word, and which command it answers as the
  // result code.
  static FakeDtl::Reply Answer(uint16_t handshake, uint16_t code) {
    Bytes block(42);
    block[0] = static_cast<uint8_t>(handshake);
    block[1] = static_cast<uint8_t>(handshake >> 8);
    block[4] = static_cast<uint8_t>(code);
    return FakeDtl::Data(block);
  }
};

// A card as the handshake protocol has it: it takes a command whose handshake word differs
// from the last one it took (code 0 is no command) and answers with that word plus one. The
// read that finds the command carries the answer; its reply can then still be lost.
class HandshakeCard : public MailboxCard {
 public:
  bool awake = true;
  bool loseNextReadReply = false;

  FakeDtl::Reply Serve(const Bytes& frame) override {
    if (frame[0] == 0xAA) {
      command_.assign(frame.begin() + 6, frame.end());
      return {};
    }
    const uint16_t code = Word(command_, 1);
    const uint16_t handshake = Word(command_, 0);
    if (awake && code != 0 && handshake != lastTaken_) {
      lastTaken_ = handshake;
      taken.push_back(code);
      answer_ = static_cast<uint16_t>(handshake + 1);
      answeredCode_ = code;
    }
    if (std::exchange(loseNextReadReply, false)) return FakeDtl::Never();
    return Answer(answer_, answeredCode_);
  }

 private:
  Bytes command_ = Bytes(42);
  uint16_t lastTaken_ = 0x1233;
  uint16_t answer_ = 0x1234;
  uint16_t answeredCode_ = 0;
};

// A card that takes every block whose handshake word differs from the last one it took, code
// 0 as well, and answers it one read later.
class EagerCard : public MailboxCard {
 public:
  // How the library deals with the next write: refused unsent, or sent with no completion.
  FakeDtl::Answer nextWrite = FakeDtl::Answer::kComplete;

  FakeDtl::Reply Serve(const Bytes& frame) override {
    if (frame[0] == 0xAA) {
      const FakeDtl::Answer answer = std::exchange(nextWrite, FakeDtl::Answer::kComplete);
      if (answer == FakeDtl::Answer::kRefuse) return FakeDtl::Refused();
      command_.assign(frame.begin() + 6, frame.end());
      return answer == FakeDtl::Answer::kNever ? FakeDtl::Never() : FakeDtl::Reply{};
    }
    if (pendingCode_) {
      answer_ = static_cast<uint16_t>(lastTaken_ + 1);
      answeredCode_ = *std::exchange(pendingCode_, std::nullopt);
    }
    const FakeDtl::Reply reply = Answer(answer_, answeredCode_);
    if (Word(command_, 0) != lastTaken_) {
      lastTaken_ = Word(command_, 0);
      pendingCode_ = Word(command_, 1);
      taken.push_back(*pendingCode_);
    }
    return reply;
  }

 private:
  Bytes command_ = Bytes(42, 0x12);
  uint16_t lastTaken_ = 0x1212;
  std::optional<uint16_t> pendingCode_;
  uint16_t answer_ = 0x1213;
  uint16_t answeredCode_ = 0;
};

class FailedCommandTest : public CommandTransactionTest {
 protected:
  void SetUp() override {
    CommandTransactionTest::SetUp();
    Use(handshakeCard);
  }

  void Use(MailboxCard& card) {
    dtl.responder = [&card](const Bytes& frame) { return card.Serve(frame); };
  }

  platform::Status Run(uint16_t code, int bound = 3) {
    mailbox.command.SetCommandCode(code);
    return transaction.RunCommand(bound);
  }

  HandshakeCard handshakeCard;
};

// Each failure leaves an answer or a command behind that the next command would take for its
// own answer, since it carries the same handshake word; nor may what the program does about
// it give the card a command of its own. The next command is the only block written, and the
// answer it returns is its own.
TEST_F(FailedCommandTest, NextCommandIsNotAnsweredByWhatTheFailedOneLeftBehind) {
  HandshakeCard lateAnswer, sleeper;
  EagerCard refused, unconfirmed;
  struct Case {
    const char* what;
    MailboxCard& card;
    std::function<void()> fail;
    std::function<void()> before;  // between the failure and the next command
  };
  const Case cases[] = {
      {"its answer came after the reading stopped", lateAnswer,
       [&] { lateAnswer.loseNextReadReply = true; }, [] {}},
      {"it stood in the mailbox of a card that woke up later", sleeper,
       [&] { sleeper.awake = false; }, [&] { sleeper.awake = true; }},
      // The card takes any new handshake word and answers one read later.
      {"its write was refused", refused, [&] { refused.nextWrite = FakeDtl::Answer::kRefuse; },
       [] {}},
      {"its write went out but never completed", unconfirmed,
       [&] { unconfirmed.nextWrite = FakeDtl::Answer::kNever; }, [] {}},
  };
  for (const Case& c : cases) {
    Use(c.card);
    // The card's current answer, as first contact reads it.
    const FakeDtl::Reply current = c.card.Serve(Bytes{0xA2});
    mailbox.response.SetWord(0, static_cast<uint16_t>(current.data[0] | current.data[1] << 8));
    c.fail();
    EXPECT_FALSE(Run(104).ok()) << c.what;
    c.before();
    dtl.frames.clear();
    EXPECT_TRUE(Run(105).ok()) << c.what;
    EXPECT_EQ(mailbox.response.ResultCode(), 105) << c.what;
    ASSERT_FALSE(c.card.taken.empty()) << c.what;
    EXPECT_EQ(c.card.taken.back(), 105) << c.what;
    std::vector<uint16_t> written;
    for (const Bytes& frame : dtl.frames) {
      if (frame[0] == 0xAA) written.push_back(static_cast<uint16_t>(frame[8] | frame[9] << 8));
    }
    EXPECT_EQ(written, std::vector<uint16_t>{105}) << c.what;
  }
}

TEST_F(FailedCommandTest, OnlyTheCommandAfterAFailureTakesTheExtraFrames) {
  EXPECT_TRUE(Run(107).ok());
  EXPECT_TRUE(Run(107).ok());
  EXPECT_EQ(dtl.frames.size(), 4u);

  handshakeCard.awake = false;
  EXPECT_FALSE(Run(107).ok());
  handshakeCard.awake = true;
  EXPECT_TRUE(Run(107).ok());
  dtl.frames.clear();
  EXPECT_TRUE(Run(107).ok());
  EXPECT_EQ(dtl.frames.size(), 2u);
}

TEST_F(FailedCommandTest, FailureWhileSettlingTheMailboxFailsTheCommandUnsent) {
  handshakeCard.awake = false;
  EXPECT_FALSE(Run(104).ok());
  handshakeCard.awake = true;
  dtl.responder = [](const Bytes&) { return FakeDtl::Refused(); };
  dtl.frames.clear();
  EXPECT_FALSE(Run(105).ok());
  ASSERT_EQ(dtl.frames.size(), 1u);
  EXPECT_EQ(dtl.frames[0][0], 0xA2);

  Use(handshakeCard);
  EXPECT_TRUE(Run(105).ok());
  EXPECT_EQ(handshakeCard.taken.back(), 105);
  EXPECT_EQ(mailbox.response.ResultCode(), 105);
}

// Nothing left the computer, so nothing can stand in the mailbox or be on its way back.
TEST_F(FailedCommandTest, SendRefusedByTheLibraryPutsNothingInDoubt) {
  dtl.responder = [](const Bytes&) { return FakeDtl::Refused(); };
  EXPECT_FALSE(Run(104).ok());
  Use(handshakeCard);
  dtl.frames.clear();
  EXPECT_TRUE(Run(105).ok());
  EXPECT_EQ(dtl.frames.size(), 2u);
}

// Two programs of this computer at one card, each with its own link and its own view of the
// mailbox, their lock files in one folder.
class TwoProgramsTest : public FailedCommandTest {
 protected:
  void SetUp() override {
    FailedCommandTest::SetUp();
    char pattern[] = "/tmp/vesmer-two-programs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    for (FakeDtl* d : {&dtl, &otherDtl}) d->stationKey = "ethernet 10.0.0.5:44818";
    link.lock.SetFolder(folder);
    other.lock.SetFolder(folder);
    other.session.OpenLinkSession();
    UseForBoth(handshakeCard);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void UseForBoth(MailboxCard& card) {
    Use(card);
    otherDtl.responder = [&card](const Bytes& frame) { return card.Serve(frame); };
  }
  platform::Status OtherRuns(uint16_t code, int bound = 3) {
    if (platform::Status r = other.transaction.ReadHandshake(); !r.ok()) return r;
    other.mailbox.command.SetCommandCode(code);
    return other.transaction.RunCommand(bound);
  }

  std::string folder;
  FakeDtl otherDtl;
  LinkStack other{otherDtl, timers};
};

TEST_F(TwoProgramsTest, AnotherProgramHoldingTheCardFailsTheCommandUnsentSayingForWhom) {
  const MailboxLock::Hold held = other.lock.Take(std::chrono::seconds(60));
  ASSERT_TRUE(held.ok()) << held.status().Text();
  const platform::Status r = Run(105, 3);
  EXPECT_EQ(r.code(), kCauseMailboxInUse);
  const std::string waiting = std::string("waiting for ") + program_invocation_short_name +
                              ", pid " + std::to_string(getpid());
  EXPECT_EQ(r.text(), waiting + ": the card still in use after 3 s");
  EXPECT_TRUE(dtl.frames.empty());
  ASSERT_FALSE(display.waiting.empty());
  EXPECT_EQ(display.waiting.front(), waiting);
  EXPECT_FALSE(display.visible);
  EXPECT_FALSE(transaction.Busy());
}

// The other program's answers stand in the mailbox after it lets go; its failed command may
// stand there still, for the card to answer later.
TEST_F(TwoProgramsTest, AnotherProgramsAnswerNeverPassesForThisOnes) {
  EagerCard unconfirmed;
  struct Case {
    const char* what;
    MailboxCard& card;
    std::function<void()> fail;
  };
  const Case cases[] = {
      {"its command went through", handshakeCard, [] {}},
      {"its write went out but never completed", unconfirmed,
       [&] { unconfirmed.nextWrite = FakeDtl::Answer::kNever; }},
  };
  for (const Case& c : cases) {
    UseForBoth(c.card);
    ASSERT_TRUE(transaction.ReadHandshake().ok()) << c.what;
    ASSERT_TRUE(Run(107).ok()) << c.what;
    c.fail();
    OtherRuns(104);
    dtl.frames.clear();
    ASSERT_TRUE(Run(105).ok()) << c.what;
    EXPECT_EQ(mailbox.response.ResultCode(), 105) << c.what;
    EXPECT_EQ(c.card.taken.back(), 105) << c.what;
    std::vector<uint16_t> written;
    for (const Bytes& frame : dtl.frames) {
      if (frame[0] == 0xAA) written.push_back(static_cast<uint16_t>(frame[8] | frame[9] << 8));
    }
    EXPECT_EQ(written, std::vector<uint16_t>{105}) << c.what;
  }
}

// Alone at the card, a program sends what it sent before the lock: no frame more.
TEST_F(TwoProgramsTest, AloneAtTheCardNoFrameMore) {
  ASSERT_TRUE(transaction.ReadHandshake().ok());
  dtl.frames.clear();
  EXPECT_TRUE(Run(107).ok());
  EXPECT_TRUE(Run(107).ok());
  EXPECT_EQ(dtl.frames.size(), 4u);
}

TEST_F(CommandTransactionTest, WaitTicksReturnsAfterNToNPlusOneTicks) {
  ticks.Set(10);
  transaction.WaitTicks(16);
  EXPECT_EQ(ticks.Now(), 27);
}

// What the wait bar reads while a transaction waits, looked at on every look of the wait at
// the timer queue; it asks to cancel once the wait is `cancelAt` old.
class WatchingDisplay : public WaitDisplay {
 public:
  WatchingDisplay(WaitWatch& watch, platform::Clock& clock, std::chrono::milliseconds cancelAt)
      : watch_(watch), clock_(clock), cancelAt_(cancelAt) {}
  void DuringWait() override {
    if (watch_.ShowsBar() && firstText.empty()) {
      firstText = watch_.Text().English();
      shownAt = watch_.Age();
    }
    lastText = watch_.Text().empty() ? lastText : watch_.Text().English();
    if (!requestedAt && watch_.Age() >= cancelAt_) {
      watch_.RequestCancel();
      requestedAt = clock_.Now();
    }
  }
  void WaitEnded() override { ++ended; }

  std::string firstText;
  std::string lastText;
  platform::Clock::Duration shownAt{};
  std::optional<platform::Clock::TimePoint> requestedAt;
  int ended = 0;

 private:
  WaitWatch& watch_;
  platform::Clock& clock_;
  std::chrono::milliseconds cancelAt_;
};

// From a second into the wait the bar names the command and how long of its bound it has
// waited; Cancel then ends the transaction at the next frame as a failure, and the next
// command settles the mailbox first, as after any failure. A Cancel before the bar shows
// changes nothing.
TEST_F(CommandTransactionTest, CancelEndsTheWaitAtTheNextFrameAsAFailure) {
  card.silent = true;
  mailbox.command.SetCommandCode(105);
  WatchingDisplay watching(link.wait, clock, std::chrono::milliseconds(4200));
  link.wait.AttachDisplay(&watching);
  const platform::Status r = transaction.RunCommand(30);
  EXPECT_EQ(r, WaitWatch::Cancelled());
  EXPECT_EQ(r.Text(), "card: cancelled");
  EXPECT_EQ(watching.firstText, "Waiting for the card: command 105, 1 s of 30");
  EXPECT_GE(watching.shownAt, std::chrono::seconds(1));
  EXPECT_LT(watching.shownAt, std::chrono::milliseconds(1100));
  EXPECT_EQ(watching.lastText, "Waiting for the card: command 105, 4 s of 30");
  ASSERT_TRUE(watching.requestedAt);
  EXPECT_LT(clock.Now() - *watching.requestedAt, std::chrono::milliseconds(100));
  EXPECT_EQ(watching.ended, 1);
  EXPECT_FALSE(transaction.Busy());
  EXPECT_FALSE(link.wait.Open());

  card.silent = false;
  const size_t before = dtl.frames.size();
  link.wait.AttachDisplay(nullptr);
  EXPECT_TRUE(transaction.RunCommand(30).ok());
  ASSERT_GT(dtl.frames.size(), before + 2);
  EXPECT_EQ(dtl.frames[before][0], 0xA2);
  EXPECT_EQ(dtl.frames[before + 1][0], 0xA2);

  card.silent = true;
  WatchingDisplay early(link.wait, clock, std::chrono::milliseconds(500));
  link.wait.AttachDisplay(&early);
  const platform::Status bound = transaction.RunCommand(3);
  EXPECT_EQ(bound.code(), CommandTransaction::kCauseNoAnswer);
  EXPECT_EQ(early.lastText, "Waiting for the card: command 105, 3 s of 3");
  link.wait.AttachDisplay(nullptr);
}

}  // namespace
}  // namespace vesmer::link
