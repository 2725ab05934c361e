#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <system_error>
#include <vector>

// Plain socket calls for an EtherNet/IP connection: a frame costs its write and its read, with
// one wait of the pump between them.
namespace vesmer::dtl::enip_stream {

// Writes what `bytes` the socket takes without waiting; returns how many. `error` is set when
// the connection failed.
size_t SendNow(int fd, std::span<const uint8_t> bytes, std::error_code& error);

// Bytes received on the connection, cut into whole encapsulation messages.
class Inbox {
 public:
  enum class Take { kNone, kMessage, kTooLong };

  Inbox();
  // Reads what `fd` holds without waiting; how many bytes came, none when nothing did. `error`
  // is set when the connection ended (end of file when the peer closed it). Next must have
  // given kNone since the last Receive: only then is there room for a whole message.
  size_t Receive(int fd, std::error_code& error);
  // The next whole message, valid until the next Receive or Clear; kTooLong when its header
  // announces more than any message may hold, so the stream cannot be trusted.
  Take Next(std::span<const uint8_t>& message);
  void Clear();

 private:
  std::vector<uint8_t> bytes_;
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace vesmer::dtl::enip_stream
