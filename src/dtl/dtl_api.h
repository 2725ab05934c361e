#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/status.h"

namespace vesmer::dtl {

// The driver table the library fills: 16 entries of 64 bytes, the driver's name a NUL-terminated
// text at byte 28 of its entry. The rest of an entry is the library's own.
inline constexpr int kDriverTableEntries = 16;
inline constexpr int kDriverEntrySize = 64;
inline constexpr int kDriverNameOffset = 28;
inline constexpr int kDriverNameCapacity = kDriverEntrySize - kDriverNameOffset;  // incl. NUL
inline constexpr int kDestinationRecordSize = 64;
// Destination record type whose body holds a driver index (bytes 4-7) and a station (byte 8).
inline constexpr int32_t kAddressDriverAndStation = 100;
inline constexpr uint8_t kPcccCommand = 0x0F;

// Error codes of the library's operations. 0 is success everywhere.
enum DtlError : int {
  kDtlOk = 0,
  kDtlNotStarted = 1,
  kDtlAlreadyStarted = 2,
  kDtlBadDriverIndex = 3,
  kDtlDriverNameMismatch = 4,
  kDtlDriverOpenFailed = 5,
  kDtlDriverNotOpen = 6,
  kDtlBadAddressType = 7,
  kDtlBadArgument = 8,
  kDtlTransportRefused = 9,
};

// Completion statuses handed to the callback. 0: the reply arrived and its data (if any) is in
// the reply buffer. Otherwise nothing was written to the buffer.
inline constexpr int32_t kCompletionOk = 0;
// PCCC error reply: the base plus STS in the low byte and EXT STS (when STS is 0xF0) above it.
inline constexpr int32_t kCompletionPcccErrorBase = 0x10000;
inline constexpr int32_t kCompletionTimedOut = 0x20001;
inline constexpr int32_t kCompletionConnectionLost = 0x20002;
inline constexpr int32_t kCompletionMalformedReply = 0x20003;
inline constexpr int32_t kCompletionWrongReplyLength = 0x20004;

// A well-formed CIP error reply to Execute PCCC: the base plus the CIP general status.
inline constexpr int32_t kCompletionCipErrorBase = 0x30000;

inline constexpr bool IsPcccError(int32_t status) {
  return status >= kCompletionPcccErrorBase && status < kCompletionPcccErrorBase + 0x10000;
}
inline constexpr bool IsCipError(int32_t status) {
  return status >= kCompletionCipErrorBase && status < kCompletionCipErrorBase + 0x100;
}

using CompletionCallback = void (*)(void* context, int32_t status);

// The communication library as the link sees it: the operations of the PC's PCCC library.
// Implemented by Library over the configured transports, and by recording doubles in tests.
class DtlApi {
 public:
  virtual ~DtlApi() = default;

  virtual int Start() = 0;
  virtual int EnumerateDrivers(uint8_t* table, int32_t* count, int timeoutMs) = 0;
  virtual int OpenDriver(int32_t index, const char* name, int timeoutMs) = 0;
  virtual int CloseDriver(int32_t index, int timeoutMs) = 0;
  virtual int Stop(int32_t reason) = 0;

  // Sends one PCCC command to the station the destination record names. `frame` starts at the
  // function code. Returns 0 when accepted: `callback(context, status)` then follows once, from
  // a driver thread, after the reply data (at most *replyLength bytes, the capacity) has been
  // written to `reply` and *replyLength set to its size. Non-zero: refused, no callback.
  virtual int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
                       uint32_t frameLength, uint8_t* reply, uint32_t* replyLength,
                       int timeoutMs, CompletionCallback callback, void* context) = 0;

  // The caller stopped waiting for the messages sent with `context`: when this returns, their
  // replies are dropped, no callback runs for them and nothing more is written to their buffers.
  virtual void Abandon(void* context) = 0;

  // Runs the I/O of the message sent with `context` on the calling thread until it completes
  // or `slice` has passed, so that no other thread has to take the frame over and wake the
  // waiter. False at once when that message's driver does its I/O on a thread of its own (or
  // nothing is outstanding): the caller then waits for the callback as usual.
  virtual bool Drive(void* /*context*/, std::chrono::milliseconds /*slice*/) { return false; }

  // Why the last message sent with `context` was refused or completed with a failure, in the
  // words of the layer that saw it; success when it went through. A library that cannot tell
  // more than its completion status says so by returning success.
  virtual platform::Status FailureCause(void* /*context*/) { return {}; }

  // Where messages to `destination` lead, in words every program of this computer would use
  // for the same station ("ethernet 10.0.0.5:44818"). Empty when no other program can reach
  // that station (a rack inside this program) or the record names no driver.
  virtual std::string StationKey(const uint8_t* /*destination*/) { return {}; }
};

}  // namespace vesmer::dtl
