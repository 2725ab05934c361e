#include "dtl/enip_stream.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio/error.hpp>

#include "dtl/enip_codec.h"
#include "dtl/io_pump.h"

namespace vesmer::dtl::enip_stream {
namespace {

using Bytes = std::vector<uint8_t>;

// Both ends of a local stream: the inbox reads `ours`, the test writes `theirs`.
class InboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ours_ = ends[0];
    theirs_ = ends[1];
  }
  void TearDown() override {
    ::close(ours_);
    if (theirs_ >= 0) ::close(theirs_);
  }

  void Write(const Bytes& bytes) {
    ASSERT_EQ(::write(theirs_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Receives and returns every whole message the inbox then holds.
  std::vector<Bytes> ReceiveMessages() {
    std::error_code error;
    EXPECT_TRUE(inbox_.Receive(ours_, error));
    EXPECT_FALSE(error);
    std::vector<Bytes> messages;
    std::span<const uint8_t> message;
    while (inbox_.Next(message) == Inbox::Take::kMessage) {
      messages.emplace_back(message.begin(), message.end());
    }
    return messages;
  }

  int ours_ = -1;
  int theirs_ = -1;
  Inbox inbox_;
  IoPump pump_ = IoPump::Open().value();
};

Bytes Message(uint8_t fill, size_t dataLength) {
  return enip::Frame({.command = enip::command::kSendRRData}, Bytes(dataLength, fill));
}

TEST_F(InboxTest, MessagesAreCutWholeWhereverTheReadsSplitThem) {
  const Bytes first = Message(0x11, 30);
  const Bytes longest = Message(0x22, enip::kMaxDataLength);
  Bytes stream = first;
  stream.insert(stream.end(), longest.begin(), longest.end());

  // Part of a header, then the rest of the first message and part of the second.
  Write(Bytes(stream.begin(), stream.begin() + 10));
  EXPECT_TRUE(ReceiveMessages().empty());
  Write(Bytes(stream.begin() + 10, stream.begin() + static_cast<long>(first.size()) + 100));
  EXPECT_EQ(ReceiveMessages(), std::vector<Bytes>{first});
  Write(Bytes(stream.begin() + static_cast<long>(first.size()) + 100, stream.end()));
  EXPECT_EQ(ReceiveMessages(), std::vector<Bytes>{longest});
}

TEST_F(InboxTest, NothingToReadIsNoFailure) {
  std::error_code error;
  EXPECT_FALSE(inbox_.Receive(ours_, error));
  EXPECT_FALSE(error);
  EXPECT_EQ(pump_.Wait(ours_, POLLIN, std::chrono::nanoseconds::zero()), 0);
}

TEST_F(InboxTest, AHeaderAnnouncingMoreThanAnyMessageIsRefusedAtOnce) {
  Bytes header = Message(0, 0);
  header[2] = 0xFF;
  header[3] = 0xFF;
  Write(header);
  std::error_code error;
  ASSERT_TRUE(inbox_.Receive(ours_, error));
  std::span<const uint8_t> message;
  EXPECT_EQ(inbox_.Next(message), Inbox::Take::kTooLong);
}

TEST_F(InboxTest, TheEndOfTheStreamIsAnEndOfFile) {
  ::close(theirs_);
  theirs_ = -1;
  EXPECT_NE(pump_.Wait(ours_, POLLIN, std::chrono::seconds(10)) & (POLLIN | POLLHUP), 0);
  std::error_code error;
  EXPECT_FALSE(inbox_.Receive(ours_, error));
  EXPECT_EQ(error, asio::error::eof);
}

}  // namespace
}  // namespace vesmer::dtl::enip_stream
