#include "dtl/enip_stream.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include <asio/error.hpp>

#include "dtl/enip_codec.h"

namespace vesmer::dtl::enip_stream {
namespace {

constexpr size_t kLongestMessage = enip::kHeaderSize + enip::kMaxDataLength;

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

size_t SendNow(int fd, std::span<const uint8_t> bytes, std::error_code& error) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n =
        ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n >= 0) {
      sent += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      if (!WouldBlock(errno)) error = std::error_code(errno, std::system_category());
      break;
    }
  }
  return sent;
}

// Room for one whole message behind whatever part of the next one is left.
Inbox::Inbox() : bytes_(2 * kLongestMessage) {}

size_t Inbox::Receive(int fd, std::error_code& error) {
  if (begin_ > 0) {
    std::memmove(bytes_.data(), bytes_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  for (;;) {
    const ssize_t n = ::recv(fd, bytes_.data() + end_, bytes_.size() - end_, MSG_DONTWAIT);
    if (n > 0) {
      end_ += static_cast<size_t>(n);
      return static_cast<size_t>(n);
    }
    if (n == 0) {
      error = asio::error::eof;
      return 0;
    }
    if (errno != EINTR) {
      if (!WouldBlock(errno)) error = std::error_code(errno, std::system_category());
      return 0;
    }
  }
}

Inbox::Take Inbox::Next(std::span<const uint8_t>& message) {
  const std::span<const uint8_t> held(bytes_.data() + begin_, end_ - begin_);
  const std::optional<enip::Header> header = enip::ParseHeader(held);
  if (!header) return Take::kNone;
  if (header->length > enip::kMaxDataLength) return Take::kTooLong;
  const size_t size = enip::kHeaderSize + header->length;
  if (held.size() < size) return Take::kNone;
  message = held.first(size);
  begin_ += size;
  return Take::kMessage;
}

void Inbox::Clear() { begin_ = end_ = 0; }

}  // namespace vesmer::dtl::enip_stream
