// The ethernet driver's decoding of what a processor sends back: RegisterSession and
// SendRRData/Execute PCCC replies, then the PCCC reply packet inside.
#include <cstdlib>
#include <span>

#include "dtl/enip_codec.h"
#include "dtl/pccc_packet.h"

namespace {

using namespace vesmer::dtl;

constexpr size_t kSessionAt = 4;
// Where an Execute PCCC reply with no extra CIP status words carries the requestor ID.
constexpr size_t kRequestorAt = 44;

uint32_t Le(std::span<const uint8_t> bytes, size_t at, size_t n) {
  uint32_t value = 0;
  for (size_t i = 0; i < n && at + i < bytes.size(); ++i) {
    value |= uint32_t{bytes[at + i]} << (8 * i);
  }
  return value;
}

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> frame(data, size);

  const enip::SessionReply session = enip::DecodeRegisterSessionReply(frame);
  Require(session.fault != enip::ReplyFault::kNone || session.session != 0);

  // The session and requestor the frame names itself, so that decoding gets past those checks.
  const uint32_t ourSession = static_cast<uint32_t>(Le(frame, kSessionAt, 4));
  const enip::RequestorId requestor{static_cast<uint16_t>(Le(frame, kRequestorAt + 1, 2)),
                                    Le(frame, kRequestorAt + 3, 4)};
  const enip::PcccReply reply = enip::DecodeExecutePcccReply(frame, ourSession, requestor);
  if (reply.fault != enip::ReplyFault::kNone) return 0;

  // The packet is a view into the frame and holds at least its header.
  Require(reply.packet.data() >= frame.data() &&
          reply.packet.data() + reply.packet.size() <= frame.data() + frame.size());
  const vesmer::platform::Result<ReplyPacket> packet = ParseReplyPacket(reply.packet);
  Require(packet.ok() && packet->tns == reply.tns);
  const std::span<const uint8_t> payload = ReplyData(reply.packet);
  Require(payload.size() == packet->data.size() && payload.size() <= reply.packet.size());
  return 0;
}
