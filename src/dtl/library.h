#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dtl/comm_trace.h"
#include "dtl/dtl_api.h"
#include "dtl/transport.h"
#include "platform/clock.h"
#include "platform/status.h"

namespace vesmer::dtl {

// A driver whose last open failed, and why.
struct DriverFailure {
  std::string driver;
  platform::Status cause;
};

// The library core over a list of transports, one per driver-table entry in list order. It
// numbers every message with a fresh transaction number, checks each reply against its request
// and drops replies nobody waits for any more, so a late reply never lands in a later message's
// buffer. Every frame it sends or receives goes into its trace, timed on `clock`.
class Library final : public DtlApi {
 public:
  Library(std::vector<std::unique_ptr<Transport>> transports, platform::Clock& clock);
  ~Library() override;

  int Start() override;
  int EnumerateDrivers(uint8_t* table, int32_t* count, int timeoutMs) override;
  int OpenDriver(int32_t index, const char* name, int timeoutMs) override;
  int CloseDriver(int32_t index, int timeoutMs) override;
  int Stop(int32_t reason) override;
  int SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
               uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
               CompletionCallback callback, void* context) override;
  void Abandon(void* context) override;
  bool Drive(void* context, std::chrono::milliseconds slice) override;
  platform::Status FailureCause(void* context) override;
  std::string StationKey(const uint8_t* destination) override;

  // Swaps the driver table with `transports`, which then holds the drivers of the old table,
  // closed. Only while the library is stopped: a started one refuses (kDtlAlreadyStarted) and
  // leaves both as they are.
  int SwapDrivers(std::vector<std::unique_ptr<Transport>>& transports);

  size_t DriverCount() const { return transports_.size(); }
  // The drivers whose last open failed, in table order, each with the cause it gave.
  std::vector<DriverFailure> OpenFailures() const;
  // Why driver `index` did not open; success when it did or was never tried.
  platform::Status OpenFailureOf(size_t index) const;
  Transport& driver(size_t index) { return *transports_.at(index); }
  const CommTrace& trace() const { return trace_; }

 private:
  struct Outstanding {
    uint64_t id;
    size_t driver;
    uint8_t command;
    uint16_t tns;
    std::optional<uint32_t> expectedData;  // none: any length up to the capacity
    uint8_t* reply;
    uint32_t* replyLength;
    uint32_t capacity;
    CompletionCallback callback;
    void* context;
    std::vector<uint8_t> packet;  // as sent: the trace's notes name the message by it
  };

  void Deliver(uint64_t id, size_t driver, TransportReply reply);
  // Drops the outstanding messages `which` picks; must hold the lock.
  void Forget(const std::function<bool(const Outstanding&)>& which);
  int32_t Check(const Outstanding& message, const TransportReply& reply) const;
  // Notes why a message sent with `context` was refused, and returns `error`.
  int Refuse(void* context, int error);
  void CloseAll();
  void TapDrivers();

  // Before the transports: their wire taps write into it until they are gone.
  CommTrace trace_;
  std::vector<std::unique_ptr<Transport>> transports_;
  // Drivers whose own wire messages are traced, in place of the PCCC packets.
  std::vector<bool> tapped_;
  std::vector<bool> open_;
  std::vector<platform::Status> openFailures_;  // a failure while the last open failed
  bool started_ = false;

  std::mutex mutex_;  // guards the fields below and every write into a caller's reply buffer
  std::vector<Outstanding> outstanding_;
  uint64_t nextId_ = 1;
  uint16_t nextTns_;
  // Why the last message of each context failed; success when it went through.
  std::unordered_map<void*, platform::Status> causes_;
};

}  // namespace vesmer::dtl
