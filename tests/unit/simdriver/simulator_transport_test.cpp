#include "simdriver/simulator_transport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "dtl/library.h"

namespace vesmer::simdriver {
namespace {

using dtl::kCompletionOk;
using dtl::kCompletionWrongReplyLength;
using dtl::kDtlOk;
using dtl::kDtlTransportRefused;
using dtl::kPcccCommand;
using dtl::Library;
using dtl::Transport;

using Bytes = std::vector<uint8_t>;

// A completion the test can wait for across the driver thread.
struct Completion {
  std::mutex mutex;
  std::condition_variable cv;
  int calls = 0;
  int32_t status = -7;

  static void Callback(void* context, int32_t status) {
    auto* c = static_cast<Completion*>(context);
    std::lock_guard guard(c->mutex);
    ++c->calls;
    c->status = status;
    c->cv.notify_all();
  }
  bool WaitFor(int calls_) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls >= calls_; });
  }
};

class SimulatorTransportTest : public ::testing::TestWithParam<SimulatorTransport::Delivery> {
 protected:
  void SetUp() override {
    auto transport =
        std::make_unique<SimulatorTransport>(std::make_shared<sim::Rack>(), clock, GetParam());
    simulator = transport.get();
    std::vector<std::unique_ptr<Transport>> list;
    list.push_back(std::move(transport));
    library = std::make_unique<Library>(std::move(list), clock);
    library->Start();
    ASSERT_EQ(library->OpenDriver(0, "simulator", 5000), kDtlOk);
    destination[0] = 100;
  }

  int Send(const Bytes& frame, uint8_t* reply, uint32_t capacity, Completion& done) {
    length = capacity;
    return library->SendPccc(destination, kPcccCommand, frame.data(),
                             static_cast<uint32_t>(frame.size()), reply, &length, 5000,
                             &Completion::Callback, &done);
  }

  platform::ManualClock clock;
  SimulatorTransport* simulator = nullptr;
  std::unique_ptr<Library> library;
  uint8_t destination[64] = {};
  uint32_t length = 0;
  const Bytes writeN7{0xAA, 4, 7, 0x89, 0, 5, 0x34, 0x12, 0x78, 0x56};
  const Bytes readN7{0xA2, 4, 7, 0x89, 0, 5};
};

TEST_P(SimulatorTransportTest, IntegerFileWordsRoundTripThroughTheRack) {
  Completion wrote;
  ASSERT_EQ(Send(writeN7, nullptr, 0, wrote), kDtlOk);
  ASSERT_TRUE(wrote.WaitFor(1));
  EXPECT_EQ(wrote.status, kCompletionOk);
  Completion read;
  uint8_t reply[4] = {};
  ASSERT_EQ(Send(readN7, reply, 4, read), kDtlOk);
  ASSERT_TRUE(read.WaitFor(1));
  EXPECT_EQ(read.status, kCompletionOk);
  EXPECT_EQ(Bytes(reply, reply + 4), (Bytes{0x34, 0x12, 0x78, 0x56}));
  EXPECT_EQ(simulator->MessagesSubmitted(), 2u);
}

TEST_P(SimulatorTransportTest, RefusedSendsHaveNoCompletion) {
  simulator->SetFaults({.refuseSends = true});
  Completion done;
  EXPECT_EQ(Send(readN7, nullptr, 0, done), kDtlTransportRefused);
  EXPECT_EQ(done.calls, 0);
}

TEST_P(SimulatorTransportTest, ShortReplyIsAFailedMessageAndWritesNothing) {
  simulator->SetFaults({.truncateReplyBy = 2});
  Completion done;
  uint8_t reply[4] = {0xEE, 0xEE, 0xEE, 0xEE};
  ASSERT_EQ(Send(readN7, reply, 4, done), kDtlOk);
  ASSERT_TRUE(done.WaitFor(1));
  EXPECT_EQ(done.status, kCompletionWrongReplyLength);
  EXPECT_EQ(reply[0], 0xEE);
}

TEST_P(SimulatorTransportTest, LateReplyOfAnAbandonedMessageNeverReachesTheNextOne) {
  Completion setup;
  ASSERT_EQ(Send(writeN7, nullptr, 0, setup), kDtlOk);
  ASSERT_TRUE(setup.WaitFor(1));

  simulator->SetFaults({.completeLate = true});
  Completion first;
  uint8_t firstReply[4] = {};
  ASSERT_EQ(Send(readN7, firstReply, 4, first), kDtlOk);
  library->Abandon(&first);  // its wait gave up

  simulator->SetFaults({});
  Completion second;
  uint8_t secondReply[2] = {};
  const Bytes readOneWord{0xA2, 2, 7, 0x89, 0, 6};
  ASSERT_EQ(Send(readOneWord, secondReply, 2, second), kDtlOk);
  ASSERT_TRUE(second.WaitFor(1));
  EXPECT_EQ(second.status, kCompletionOk);
  EXPECT_EQ(Bytes(secondReply, secondReply + 2), (Bytes{0x78, 0x56}));
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(firstReply[0], 0);
}

TEST_P(SimulatorTransportTest, NeverCompletingMessagesStaySilent) {
  simulator->SetFaults({.neverComplete = true});
  Completion done;
  ASSERT_EQ(Send(readN7, nullptr, 4, done), kDtlOk);
  library->Abandon(&done);
  simulator->SetFaults({});
  Completion next;
  uint8_t reply[4];
  ASSERT_EQ(Send(readN7, reply, 4, next), kDtlOk);
  ASSERT_TRUE(next.WaitFor(1));
  EXPECT_EQ(done.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Delivery, SimulatorTransportTest,
                         ::testing::Values(SimulatorTransport::Delivery::kInline,
                                           SimulatorTransport::Delivery::kDriverThread));

}  // namespace
}  // namespace vesmer::simdriver
