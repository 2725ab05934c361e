#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// EtherNet/IP as the ethernet driver and the virtual rack's server speak it: the encapsulation
// header, RegisterSession, and SendRRData carrying CIP Execute PCCC to the PCCC object. Pure
// functions over bytes, no sockets. Every multi-byte field is little-endian.
namespace vesmer::dtl::enip {

inline constexpr uint16_t kDefaultPort = 44818;
inline constexpr size_t kHeaderSize = 24;
// Longest encapsulated data accepted from a peer: a PCCC exchange needs a few hundred bytes at
// most; a length field beyond this is taken for a broken stream rather than waited for.
inline constexpr size_t kMaxDataLength = 600;

namespace command {
inline constexpr uint16_t kNop = 0x0000;
inline constexpr uint16_t kListServices = 0x0004;
inline constexpr uint16_t kListIdentity = 0x0063;
inline constexpr uint16_t kListInterfaces = 0x0064;
inline constexpr uint16_t kRegisterSession = 0x0065;
inline constexpr uint16_t kUnRegisterSession = 0x0066;
inline constexpr uint16_t kSendRRData = 0x006F;
}  // namespace command

namespace status {
inline constexpr uint32_t kSuccess = 0x0000;
inline constexpr uint32_t kInvalidCommand = 0x0001;
inline constexpr uint32_t kInsufficientMemory = 0x0002;
inline constexpr uint32_t kIncorrectData = 0x0003;
inline constexpr uint32_t kInvalidSession = 0x0064;
inline constexpr uint32_t kInvalidLength = 0x0065;
inline constexpr uint32_t kUnsupportedProtocol = 0x0069;
}  // namespace status

inline constexpr uint16_t kProtocolVersion = 1;

// Common packet format items.
inline constexpr uint16_t kItemNullAddress = 0x0000;
inline constexpr uint16_t kItemIdentity = 0x000C;
inline constexpr uint16_t kItemUnconnectedData = 0x00B2;
inline constexpr uint16_t kItemListServices = 0x0100;

// CIP.
inline constexpr uint8_t kServiceExecutePccc = 0x4B;
inline constexpr uint8_t kServiceReplyFlag = 0x80;
inline constexpr uint8_t kSegmentClass = 0x20;
inline constexpr uint8_t kSegmentInstance = 0x24;
inline constexpr uint8_t kClassPccc = 0x67;
inline constexpr uint8_t kInstancePccc = 0x01;
inline constexpr uint8_t kRequestorIdLength = 7;  // the length byte, vendor ID, serial number

namespace cip_status {
inline constexpr uint8_t kSuccess = 0x00;
inline constexpr uint8_t kPathSegmentError = 0x04;
inline constexpr uint8_t kPathUnknown = 0x05;
inline constexpr uint8_t kServiceNotSupported = 0x08;
inline constexpr uint8_t kNotEnoughData = 0x13;
}  // namespace cip_status

using SenderContext = std::array<uint8_t, 8>;

struct Header {
  uint16_t command = 0;
  uint16_t length = 0;  // bytes of data after the header
  uint32_t session = 0;
  uint32_t status = 0;
  SenderContext context{};
  uint32_t options = 0;
};

// Who sent a PCCC request; the processor echoes it in its reply.
struct RequestorId {
  uint16_t vendor = 0;
  uint32_t serial = 0;
  bool operator==(const RequestorId&) const = default;
};

// The header at the start of `bytes`; nullopt when fewer than kHeaderSize bytes are given.
std::optional<Header> ParseHeader(std::span<const uint8_t> bytes);
void AppendHeader(std::vector<uint8_t>& out, const Header& header);
// A header followed by `data`, its length field set from the data.
std::vector<uint8_t> Frame(Header header, std::span<const uint8_t> data);

// Requests of the client.
std::vector<uint8_t> EncodeRegisterSession();
std::vector<uint8_t> EncodeUnRegisterSession(uint32_t session);
// Asks the device who it is; needs no session.
std::vector<uint8_t> EncodeListIdentity();
// One PCCC command packet (CMD, STS, TNS, FNC, ...) as SendRRData with a null address item and
// an unconnected data item holding Execute PCCC to the PCCC object, instance 1.
std::vector<uint8_t> EncodeExecutePccc(uint32_t session, const RequestorId& requestor,
                                       std::span<const uint8_t> pcccPacket);

// Why a reply was not accepted.
enum class ReplyFault {
  kNone,
  kShort,              // shorter than its header or a field it announces
  kLengthMismatch,     // the header's length is not the data that came
  kWrongCommand,       // an encapsulation command other than the request's
  kRefused,            // non-zero encapsulation status
  kWrongSession,       // another session handle, or none granted
  kUnsupportedVersion, // RegisterSession answered with another protocol version
  kBadItems,           // item count, item types or item lengths not as expected
  kWrongService,       // not an Execute PCCC reply
  kCipError,           // non-zero CIP general status
  kWrongRequestor,     // another requestor ID than the one sent
  kNotAPcccReply,      // the PCCC packet lacks its header or its reply flag
};

struct SessionReply {
  ReplyFault fault = ReplyFault::kNone;
  uint32_t refusal = 0;  // the encapsulation status of a kRefused reply
  uint32_t session = 0;
};

struct PcccReply {
  ReplyFault fault = ReplyFault::kNone;
  // The encapsulation status of a kRefused reply, the CIP general status of a kCipError one.
  uint32_t refusal = 0;
  uint16_t tns = 0;
  // CMD, STS, TNS, [EXT STS], data: a view into the decoded frame.
  std::span<const uint8_t> packet;
};

// What a device tells of itself in its identity item.
struct IdentityReply {
  ReplyFault fault = ReplyFault::kNone;
  uint32_t refusal = 0;  // the encapsulation status of a kRefused reply
  uint16_t vendor = 0;
  uint16_t deviceType = 0;
  uint16_t productCode = 0;
  uint8_t revisionMajor = 0;
  uint8_t revisionMinor = 0;
  uint32_t serial = 0;
  std::string productName;
};

// `frame` is one whole reply: header and exactly the data its length field announces.
IdentityReply DecodeListIdentityReply(std::span<const uint8_t> frame);
SessionReply DecodeRegisterSessionReply(std::span<const uint8_t> frame);
PcccReply DecodeExecutePcccReply(std::span<const uint8_t> frame, uint32_t session,
                                 const RequestorId& requestor);

}  // namespace vesmer::dtl::enip
