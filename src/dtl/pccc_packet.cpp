#include "dtl/pccc_packet.h"

#include "dtl/dtl_api.h"
#include "dtl/failure_cause.h"

namespace vesmer::dtl {
namespace {
constexpr size_t kHeaderSize = 4;
}

std::vector<uint8_t> BuildCommandPacket(uint8_t command, uint16_t tns, const uint8_t* frame,
                                        uint32_t frameLength) {
  std::vector<uint8_t> packet;
  packet.reserve(kHeaderSize + frameLength);
  packet.push_back(command);
  packet.push_back(0);
  packet.push_back(static_cast<uint8_t>(tns & 0xFF));
  packet.push_back(static_cast<uint8_t>(tns >> 8));
  packet.insert(packet.end(), frame, frame + frameLength);
  return packet;
}

platform::Result<ReplyPacket> ParseReplyPacket(std::span<const uint8_t> packet) {
  if (packet.size() < kHeaderSize) return CompletionCause(kCompletionMalformedReply);
  ReplyPacket reply;
  reply.command = packet[0];
  reply.status = packet[1];
  reply.tns = static_cast<uint16_t>(packet[2] | packet[3] << 8);
  size_t dataStart = kHeaderSize;
  if (reply.status == kStatusExtended) {
    if (packet.size() < kHeaderSize + 1) return CompletionCause(kCompletionMalformedReply);
    reply.extendedStatus = packet[kHeaderSize];
    dataStart = kHeaderSize + 1;
  }
  reply.data = packet.subspan(dataStart);
  return reply;
}

std::span<const uint8_t> ReplyData(std::span<const uint8_t> packet) {
  const platform::Result<ReplyPacket> reply = ParseReplyPacket(packet);
  return reply.ok() ? reply->data : std::span<const uint8_t>{};
}

std::optional<uint32_t> ExpectedReplyData(const uint8_t* frame, uint32_t frameLength) {
  if (frameLength >= 2 && frame[0] == kFunctionTypedRead3) return frame[1];
  if (frameLength >= 1 && frame[0] == kFunctionTypedWrite3) return 0;
  return std::nullopt;
}

}  // namespace vesmer::dtl
