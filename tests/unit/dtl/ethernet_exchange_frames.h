#pragma once

#include <cstdint>
#include <vector>

#include "enip_reply_frames.h"
#include "fake_enip_processor.h"

// The ethernet driver's requests as the fake processor sees them, and its replies to them.
namespace vesmer::dtl::testing {

// Where the PCCC packet starts in a request: header, CPF, Execute PCCC with its path, requestor ID.
inline constexpr size_t kRequestPccc = enip::kHeaderSize + 16 + 6 + 7;

inline Bytes PacketOf(const Bytes& request) {
  return Bytes(request.begin() + kRequestPccc, request.end());
}

inline uint16_t TnsOf(const Bytes& request) {
  const Bytes packet = PacketOf(request);
  return static_cast<uint16_t>(packet[2] | packet[3] << 8);
}

// The processor's reply to `request`: its TNS, STS 0 and `data`.
inline Bytes ReplyTo(const Bytes& request, const Bytes& data = {}, int tnsOffset = 0) {
  const Bytes packet = PacketOf(request);
  const auto tns = static_cast<uint16_t>(TnsOf(request) + tnsOffset);
  enip::testing::ReplyFields fields;
  fields.session = FakeEnipProcessor::kSession;
  fields.requestor = {
      static_cast<uint16_t>(request[enip::kHeaderSize + 23] | request[enip::kHeaderSize + 24] << 8),
      static_cast<uint32_t>(request[enip::kHeaderSize + 25] | request[enip::kHeaderSize + 26] << 8 |
                            request[enip::kHeaderSize + 27] << 16 |
                            request[enip::kHeaderSize + 28] << 24)};
  fields.pccc = {static_cast<uint8_t>(packet[0] | 0x40), 0, static_cast<uint8_t>(tns),
                 static_cast<uint8_t>(tns >> 8)};
  fields.pccc.insert(fields.pccc.end(), data.begin(), data.end());
  return enip::testing::ReplyFrame(fields);
}

// A word read of N7:0 numbered `tns`.
inline Bytes Packet(uint16_t tns) {
  return {0x0F, 0x00, static_cast<uint8_t>(tns), static_cast<uint8_t>(tns >> 8), 0xA2, 2, 7, 0x89,
          0,    0};
}

}  // namespace vesmer::dtl::testing
