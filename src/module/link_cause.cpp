#include "module/link_cause.h"

#include <cstdio>
#include <optional>

#include "dtl/dtl_api.h"
#include "dtl/trace_decode.h"

namespace vesmer::module {
namespace {

constexpr uint8_t kExtendedStatus = 0xF0;

std::string Hex2(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
  return text;
}

std::string CompletionCause(int32_t status) {
  switch (status) {
    case dtl::kCompletionTimedOut: return "no reply within the library's timeout";
    case dtl::kCompletionConnectionLost: return "the connection was refused, lost or timed out";
    case dtl::kCompletionMalformedReply: return "the reply was malformed";
    case dtl::kCompletionWrongReplyLength: return "the reply had the wrong length";
    default: return "the message failed with status " + std::to_string(status);
  }
}

// What a received frame says of its message: the error it carries (an encapsulation, CIP or
// PCCC status), empty for a good PCCC reply, nullopt for a frame that is not a reply to one.
std::optional<std::string> ReplyError(const dtl::TraceEntry& entry) {
  std::span<const uint8_t> packet = entry.bytes;
  if (entry.kind == dtl::TraceKind::kEncapsulation) {
    const auto view = dtl::trace::DecodeEncapsulation(entry.bytes);
    if (!view) return std::nullopt;
    if (view->status != 0) {
      return "the processor refused the encapsulation request (status 0x" + Hex2(view->status) +
             ")";
    }
    if (view->cipStatus && *view->cipStatus != 0 && !view->pccc) {
      return "the processor answered CIP general status " + Hex2(*view->cipStatus);
    }
    if (!view->pccc) return std::nullopt;
    packet = *view->pccc;
  }
  const auto pccc = dtl::trace::DecodePccc(packet);
  if (!pccc || !pccc->reply) return std::nullopt;
  if (pccc->status == 0) return std::string();
  const uint8_t extended = pccc->extendedStatus.value_or(0);
  std::string text = "the processor answered STS " + Hex2(pccc->status);
  if (pccc->status == kExtendedStatus) text += " EXT STS " + Hex2(extended);
  return text + ": " + PcccStatusMeaning(pccc->status, extended);
}

}  // namespace

std::string PcccStatusMeaning(uint8_t status, uint8_t extended) {
  if (status == kExtendedStatus) {
    switch (extended) {
      case 0x01: return "a field has an illegal value";
      case 0x02: return "fewer levels in the address than the least any address has";
      case 0x03: return "more levels in the address than the system supports";
      case 0x04: return "symbol not found";
      case 0x05: return "symbol of improper format";
      case 0x06: return "address does not exist";
      case 0x07: return "file is the wrong size";
      case 0x08: return "the situation changed since the command started";
      case 0x09: return "data or file too large";
      case 0x0A: return "transaction size plus word address too large";
      case 0x0B: return "access denied, improper privilege";
      case 0x0C: return "resource not available";
      case 0x0D: return "resource already available";
      case 0x0E: return "command cannot be executed";
      default: return "extended error";
    }
  }
  switch (status & 0xF0) {
    case 0x00: return "local error: the link or the station did not deliver";
    case 0x10: return "illegal command or format";
    case 0x20: return "host has a problem and will not communicate";
    case 0x30: return "remote node host missing, disconnected or shut down";
    case 0x40: return "host could not complete the function: hardware fault";
    case 0x50: return "addressing problem or memory protect rungs";
    case 0x60: return "function not allowed by command protection";
    case 0x70: return "processor is in program mode";
    case 0x80: return "compatibility mode file missing or communication zone problem";
    case 0x90: return "remote node cannot buffer the command";
    case 0xB0: return "remote node problem due to download";
    default: return "remote error";
  }
}

std::string LinkCause(const dtl::CommTrace& trace, uint64_t since) {
  const std::vector<dtl::TraceEntry> entries = trace.EntriesAfter(since);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    switch (it->kind) {
      case dtl::TraceKind::kRefused:
        return "the driver refused the message (error " + std::to_string(it->status) + ")";
      case dtl::TraceKind::kFailed: return CompletionCause(it->status);
      case dtl::TraceKind::kAbandoned: return "no reply within the wait";
      case dtl::TraceKind::kDropped: break;
      case dtl::TraceKind::kPccc:
      case dtl::TraceKind::kEncapsulation:
        // The latest reply tells; anything before it was answered or given up already.
        if (it->direction == dtl::TraceDirection::kReceived) {
          if (std::optional<std::string> said = ReplyError(*it)) return *said;
        }
        break;
    }
  }
  return {};
}

}  // namespace vesmer::module
