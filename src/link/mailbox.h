#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vesmer::link {

inline constexpr int kBlockSize = 42;
inline constexpr int kBlockDataSize = 32;
inline constexpr int kRemoteAreaSize = 34;

// A mailbox block: 21 little-endian 16-bit words.
struct MailboxBlock {
  std::array<uint8_t, kBlockSize> bytes{};

  uint16_t Word(int index) const {
    return static_cast<uint16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
  }
  void SetWord(int index, uint16_t value) {
    bytes[2 * index] = static_cast<uint8_t>(value & 0xFF);
    bytes[2 * index + 1] = static_cast<uint8_t>(value >> 8);
  }
  uint16_t HandshakeWord() const { return Word(0); }
  std::span<uint8_t, kBlockDataSize> Data() { return std::span(bytes).subspan<10, kBlockDataSize>(); }
  std::span<const uint8_t, kBlockDataSize> Data() const {
    return std::span(bytes).subspan<10, kBlockDataSize>();
  }
};

// Handshake, command code, reserved, start argument, length argument, 32 bytes of command data.
struct CommandBlock : MailboxBlock {
  void SetHandshakeWord(uint16_t value) { SetWord(0, value); }
  uint16_t CommandCode() const { return Word(1); }
  void SetCommandCode(uint16_t code) { SetWord(1, code); }
  void SetStartArgument(uint16_t start) { SetWord(3, start); }
  uint16_t LengthArgument() const { return Word(4); }
  void SetLengthArgument(uint16_t length) { SetWord(4, length); }
};

// Handshake, not interpreted, result code, not interpreted, response length, 32 bytes of data.
struct ResponseBlock : MailboxBlock {
  int16_t ResultCode() const { return static_cast<int16_t>(Word(2)); }
  uint16_t ResponseLength() const { return Word(4); }
};

// The program's image of the 17-word remote exchange area.
struct RemoteArea {
  std::array<uint8_t, kRemoteAreaSize> bytes{};

  uint16_t Word(int index) const {
    return static_cast<uint16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
  }
  void SetWord(int index, uint16_t value) {
    bytes[2 * index] = static_cast<uint8_t>(value & 0xFF);
    bytes[2 * index + 1] = static_cast<uint8_t>(value >> 8);
  }
};

// The two mailbox blocks and the remote image: one of each for the whole run.
struct Mailbox {
  CommandBlock command;
  ResponseBlock response;
  RemoteArea remote;
};

}  // namespace vesmer::link
