#include "dtl/enip_codec.h"

#include <algorithm>

#include "dtl/enip_bytes.h"

namespace vesmer::dtl::enip {
namespace {

constexpr uint8_t kPcccReplyFlag = 0x40;
constexpr uint8_t kPcccStatusExtended = 0xF0;
constexpr size_t kPcccHeaderSize = 4;  // CMD, STS, TNS

// The header of a reply to `expectedCommand`, when it holds exactly the data that came.
std::optional<Header> ReplyHeader(std::span<const uint8_t> frame, uint16_t expectedCommand,
                                  ReplyFault& fault, uint32_t& refusal) {
  const std::optional<Header> header = ParseHeader(frame);
  if (!header) {
    fault = ReplyFault::kShort;
  } else if (header->length != frame.size() - kHeaderSize) {
    fault = ReplyFault::kLengthMismatch;
  } else if (header->command != expectedCommand) {
    fault = ReplyFault::kWrongCommand;
  } else if (header->status != status::kSuccess) {
    fault = ReplyFault::kRefused;
    refusal = header->status;
  } else {
    return header;
  }
  return std::nullopt;
}

// The unconnected data item of a SendRRData reply: exactly a null address item and one data
// item that fills the rest of the frame.
std::span<const uint8_t> UnconnectedItem(ByteReader& data, ReplyFault& fault) {
  data.U32();  // interface handle
  data.U16();  // timeout
  const uint16_t items = data.U16();
  const uint16_t addressType = data.U16();
  const uint16_t addressLength = data.U16();
  const uint16_t dataType = data.U16();
  const uint16_t dataLength = data.U16();
  if (!data.ok()) {
    fault = ReplyFault::kShort;
  } else if (items != 2 || addressType != kItemNullAddress || addressLength != 0 ||
             dataType != kItemUnconnectedData || dataLength != data.Remaining()) {
    fault = ReplyFault::kBadItems;
  } else {
    return data.Rest();
  }
  return {};
}

}  // namespace

std::optional<Header> ParseHeader(std::span<const uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  ByteReader r(bytes);
  Header h;
  h.command = r.U16();
  h.length = r.U16();
  h.session = r.U32();
  h.status = r.U32();
  const std::span<const uint8_t> context = r.Bytes(h.context.size());
  std::copy(context.begin(), context.end(), h.context.begin());
  h.options = r.U32();
  return h;
}

void AppendHeader(std::vector<uint8_t>& out, const Header& header) {
  ByteWriter w(out);
  w.U16(header.command);
  w.U16(header.length);
  w.U32(header.session);
  w.U32(header.status);
  w.Bytes(header.context);
  w.U32(header.options);
}

std::vector<uint8_t> Frame(Header header, std::span<const uint8_t> data) {
  header.length = static_cast<uint16_t>(data.size());
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + data.size());
  AppendHeader(out, header);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<uint8_t> EncodeRegisterSession() {
  std::vector<uint8_t> data;
  ByteWriter w(data);
  w.U16(kProtocolVersion);
  w.U16(0);  // options
  return Frame(Header{.command = command::kRegisterSession}, data);
}

std::vector<uint8_t> EncodeUnRegisterSession(uint32_t session) {
  return Frame(Header{.command = command::kUnRegisterSession, .session = session}, {});
}

std::vector<uint8_t> EncodeExecutePccc(uint32_t session, const RequestorId& requestor,
                                       std::span<const uint8_t> pcccPacket) {
  std::vector<uint8_t> cip;
  ByteWriter c(cip);
  c.U8(kServiceExecutePccc);
  c.U8(2);  // path size in words
  c.U8(kSegmentClass);
  c.U8(kClassPccc);
  c.U8(kSegmentInstance);
  c.U8(kInstancePccc);
  c.U8(kRequestorIdLength);
  c.U16(requestor.vendor);
  c.U32(requestor.serial);
  c.Bytes(pcccPacket);

  std::vector<uint8_t> data;
  ByteWriter d(data);
  d.U32(0);  // interface handle: CIP
  d.U16(0);  // timeout: ignored for unconnected messages
  d.U16(2);  // item count
  d.U16(kItemNullAddress);
  d.U16(0);
  d.U16(kItemUnconnectedData);
  d.U16(static_cast<uint16_t>(cip.size()));
  d.Bytes(cip);
  return Frame(Header{.command = command::kSendRRData, .session = session}, data);
}

std::vector<uint8_t> EncodeListIdentity() {
  return Frame(Header{.command = command::kListIdentity}, {});
}

IdentityReply DecodeListIdentityReply(std::span<const uint8_t> frame) {
  IdentityReply reply;
  if (!ReplyHeader(frame, command::kListIdentity, reply.fault, reply.refusal)) return reply;
  ByteReader data(frame.subspan(kHeaderSize));
  const uint16_t items = data.U16();
  const uint16_t type = data.U16();
  const uint16_t length = data.U16();
  if (!data.ok()) {
    reply.fault = ReplyFault::kShort;
    return reply;
  }
  // A device answers with its own identity first; further items are of no interest here.
  if (items == 0 || type != kItemIdentity || length > data.Remaining()) {
    reply.fault = ReplyFault::kBadItems;
    return reply;
  }
  ByteReader item(data.Bytes(length));
  item.U16();       // encapsulation protocol version
  item.Bytes(16);  // socket address
  reply.vendor = item.U16();
  reply.deviceType = item.U16();
  reply.productCode = item.U16();
  reply.revisionMajor = item.U8();
  reply.revisionMinor = item.U8();
  item.U16();  // status
  reply.serial = item.U32();
  const std::span<const uint8_t> name = item.Bytes(item.U8());
  item.U8();  // state
  if (!item.ok()) {
    reply.fault = ReplyFault::kShort;
    return reply;
  }
  reply.productName.assign(name.begin(), name.end());
  return reply;
}

SessionReply DecodeRegisterSessionReply(std::span<const uint8_t> frame) {
  SessionReply reply;
  const std::optional<Header> header =
      ReplyHeader(frame, command::kRegisterSession, reply.fault, reply.refusal);
  if (!header) return reply;
  ByteReader data(frame.subspan(kHeaderSize));
  const uint16_t version = data.U16();
  data.U16();  // options
  if (!data.ok() || data.Remaining() != 0) {
    reply.fault = ReplyFault::kShort;
  } else if (version != kProtocolVersion) {
    reply.fault = ReplyFault::kUnsupportedVersion;
  } else if (header->session == 0) {
    reply.fault = ReplyFault::kWrongSession;
  } else {
    reply.session = header->session;
  }
  return reply;
}

PcccReply DecodeExecutePcccReply(std::span<const uint8_t> frame, uint32_t session,
                                 const RequestorId& requestor) {
  PcccReply reply;
  const std::optional<Header> header =
      ReplyHeader(frame, command::kSendRRData, reply.fault, reply.refusal);
  if (!header) return reply;
  if (header->session != session) {
    reply.fault = ReplyFault::kWrongSession;
    return reply;
  }
  ByteReader data(frame.subspan(kHeaderSize));
  ByteReader cip(UnconnectedItem(data, reply.fault));
  if (reply.fault != ReplyFault::kNone) return reply;

  const uint8_t service = cip.U8();
  cip.U8();  // reserved
  const uint8_t generalStatus = cip.U8();
  const uint8_t extraStatusWords = cip.U8();
  cip.Bytes(size_t{extraStatusWords} * 2);
  if (!cip.ok()) {
    reply.fault = ReplyFault::kShort;
    return reply;
  }
  if (service != (kServiceExecutePccc | kServiceReplyFlag)) {
    reply.fault = ReplyFault::kWrongService;
    return reply;
  }
  if (generalStatus != cip_status::kSuccess) {
    reply.fault = ReplyFault::kCipError;
    reply.refusal = generalStatus;
    return reply;
  }

  const uint8_t idLength = cip.U8();
  const RequestorId echoed{cip.U16(), cip.U32()};
  if (!cip.ok()) {
    reply.fault = ReplyFault::kShort;
    return reply;
  }
  if (idLength != kRequestorIdLength || echoed != requestor) {
    reply.fault = ReplyFault::kWrongRequestor;
    return reply;
  }

  const std::span<const uint8_t> packet = cip.Rest();
  const bool extended = packet.size() > 1 && packet[1] == kPcccStatusExtended;
  if (packet.size() < kPcccHeaderSize + (extended ? 1 : 0) ||
      (packet[0] & kPcccReplyFlag) == 0) {
    reply.fault = ReplyFault::kNotAPcccReply;
    return reply;
  }
  reply.tns = static_cast<uint16_t>(packet[2] | packet[3] << 8);
  reply.packet = packet;
  return reply;
}

}  // namespace vesmer::dtl::enip
