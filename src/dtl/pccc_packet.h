#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/result.h"

namespace vesmer::dtl {

// PCCC application packets as every transport carries them:
//   command: CMD, STS (0), TNS low, TNS high, FNC, function bytes
//   reply:   CMD | 0x40, STS, TNS low, TNS high, [EXT STS when STS is 0xF0], data
inline constexpr uint8_t kFunctionTypedRead3 = 0xA2;
inline constexpr uint8_t kFunctionTypedWrite3 = 0xAA;
inline constexpr uint8_t kStatusExtended = 0xF0;

struct ReplyPacket {
  uint8_t command = 0;
  uint8_t status = 0;
  uint16_t tns = 0;
  uint8_t extendedStatus = 0;
  std::span<const uint8_t> data;
};

std::vector<uint8_t> BuildCommandPacket(uint8_t command, uint16_t tns, const uint8_t* frame,
                                        uint32_t frameLength);
// Refused as a malformed reply (kCompletionMalformedReply) when the packet is too short to
// hold its header.
platform::Result<ReplyPacket> ParseReplyPacket(std::span<const uint8_t> packet);
// The data part of a well-formed reply packet.
std::span<const uint8_t> ReplyData(std::span<const uint8_t> packet);
// How many data bytes a reply to `frame` must carry: the byte size of a typed read, none for a
// typed write; no count when the function is not one the library knows.
std::optional<uint32_t> ExpectedReplyData(const uint8_t* frame, uint32_t frameLength);

}  // namespace vesmer::dtl
