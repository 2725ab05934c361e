#include "dtl/failure_cause.h"

#include <cstdio>

#include "dtl/dtl_api.h"

namespace vesmer::dtl {
namespace {

constexpr uint8_t kStsExtended = 0xF0;

const char* StsMeaning(uint8_t sts) {
  switch (sts & 0x0F) {
    case 0x01: return "destination node is out of buffer space";
    case 0x02: return "cannot guarantee delivery: the remote node did not acknowledge";
    case 0x03: return "duplicate token holder detected";
    case 0x04: return "local port is disconnected";
    case 0x05: return "application layer timed out waiting for a response";
    case 0x06: return "duplicate node detected";
    case 0x07: return "station is offline";
    case 0x08: return "hardware fault";
    default: break;
  }
  switch (sts & 0xF0) {
    case 0x10: return "illegal command or format";
    case 0x20: return "host has a problem and will not communicate";
    case 0x30: return "remote node host is missing, disconnected or shut down";
    case 0x40: return "host could not complete the function due to a hardware fault";
    case 0x50: return "addressing problem or memory protect rungs";
    case 0x60: return "function not allowed due to command protection selection";
    case 0x70: return "processor is in program mode";
    case 0x80: return "compatibility mode file missing or communication zone problem";
    case 0x90: return "remote node cannot buffer the command";
    case 0xA0:
    case 0xC0: return "wait acknowledge: the remote buffer is full";
    case 0xB0: return "remote node problem due to download";
    default: return "unknown status";
  }
}

const char* ExtStsMeaning(uint8_t ext) {
  switch (ext) {
    case 0x01: return "a field has an illegal value";
    case 0x02: return "fewer levels specified in the address than the minimum for any address";
    case 0x03: return "more levels specified in the address than the system supports";
    case 0x04: return "symbol not found";
    case 0x05: return "symbol is of improper format";
    case 0x06: return "address does not exist";
    case 0x07: return "file is wrong size";
    case 0x08: return "cannot complete request, situation has changed since the start";
    case 0x09: return "data or file is too large";
    case 0x0A: return "transaction size plus word address is too large";
    case 0x0B: return "access denied, improper privilege";
    case 0x0C: return "condition cannot be generated: resource is not available";
    case 0x0D: return "condition already exists: resource is already available";
    case 0x0E: return "command cannot be executed";
    case 0x0F: return "histogram overflow";
    case 0x10: return "no access";
    case 0x11: return "illegal data type";
    case 0x12: return "invalid parameter or invalid data";
    case 0x13: return "address reference exists to deleted area";
    case 0x14: return "command execution failure for unknown reason";
    case 0x15: return "data conversion error";
    case 0x17: return "type mismatch";
    case 0x19: return "duplicated label";
    case 0x1A: return "file is open; another node owns it";
    case 0x1B: return "another node is the program owner";
    case 0x1E: return "data table element protection violation";
    case 0x1F: return "temporary internal problem";
    default: return "unknown extended status";
  }
}

std::string Hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

}  // namespace

platform::Status PcccCause(uint8_t sts, uint8_t extSts) {
  if (sts == kStsExtended) {
    return {platform::Layer::kPccc, sts | extSts << 8,
            "STS " + Hex2(sts) + " EXT STS " + Hex2(extSts) + ": " + ExtStsMeaning(extSts)};
  }
  return {platform::Layer::kPccc, sts, "STS " + Hex2(sts) + ": " + StsMeaning(sts)};
}

platform::Status CompletionCause(int32_t status) {
  if (IsPcccError(status)) {
    return PcccCause(static_cast<uint8_t>(status & 0xFF), static_cast<uint8_t>(status >> 8));
  }
  if (IsCipError(status)) {
    return {platform::Layer::kCip, status & 0xFF, "CIP general status 0x" + Hex2(status & 0xFF)};
  }
  switch (status) {
    case kCompletionOk: return {};
    case kCompletionTimedOut:
      return {platform::Layer::kDriver, status, "no reply within the driver's timeout"};
    case kCompletionConnectionLost:
      return {platform::Layer::kDriver, status, "connection to the processor lost"};
    case kCompletionMalformedReply:
      return {platform::Layer::kDriver, status, "a reply that does not fit the request"};
    case kCompletionWrongReplyLength:
      return {platform::Layer::kDriver, status, "a reply of the wrong length"};
    default:
      return {platform::Layer::kDriver, status,
              "message failed (completion status " + std::to_string(status) + ")"};
  }
}

platform::Status DtlErrorCause(int error) {
  const auto cause = [error](const char* text) {
    return platform::Status(platform::Layer::kDriver, error, text);
  };
  switch (error) {
    case kDtlOk: return {};
    case kDtlNotStarted: return cause("communication library not started");
    case kDtlAlreadyStarted: return cause("communication library already started");
    case kDtlBadDriverIndex: return cause("no driver with that index");
    case kDtlDriverNameMismatch: return cause("driver name does not match the table");
    case kDtlDriverOpenFailed: return cause("driver could not be opened");
    case kDtlDriverNotOpen: return cause("driver not open");
    case kDtlBadAddressType: return cause("destination record of an unknown type");
    case kDtlBadArgument: return cause("message the driver cannot send");
    case kDtlTransportRefused: return cause("driver refused the message");
    default: return cause("library error");
  }
}

std::string Endpoint(const std::string& host, uint16_t port) {
  return host + ":" + std::to_string(port);
}

}  // namespace vesmer::dtl
