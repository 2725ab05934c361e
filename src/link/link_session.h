#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "dtl/dtl_api.h"
#include "platform/auto_reset_event.h"
#include "platform/status.h"
#include "platform/timer_queue.h"
#include "settings/address_record.h"

namespace vesmer::link {
class WaitWatch;
}  // namespace vesmer::link

namespace vesmer::link {

// The only user of the communication library: opens and closes its drivers and sends every
// frame through ExchangeFrame, waiting a short bound for the completion callback.
class LinkSession {
 public:
  static constexpr int kLibraryTimeoutMs = 5000;
  static constexpr int kWaits = 10;
  static constexpr std::chrono::milliseconds kWaitSlice{100};

  LinkSession(dtl::DtlApi& dtl, platform::TimerQueue& timers,
              const settings::AddressRecord& destination);
  ~LinkSession();
  LinkSession(const LinkSession&) = delete;
  LinkSession& operator=(const LinkSession&) = delete;

  int OpenLinkSession();
  void CloseLinkSession();
  // Codes of the link's own causes.
  static constexpr int32_t kCauseNotOpen = 1;
  static constexpr int32_t kCauseNoCompletion = 2;
  // Code of a destination record that carries a refusal.
  static constexpr int32_t kCauseAddressRefused = 1;
  // A frame asked to go out while another one's wait is open, from a timer handler run
  // inside that wait: refused, since both would wait on the one completion.
  static constexpr int32_t kCauseExchangeOpen = 3;

  // Told of every frame's wait, so that the window knows how long the card has been awaited.
  void SetWaitWatch(WaitWatch* watch) { wait_ = watch; }
  // A frame is out and its wait is open.
  bool ExchangeOpen() const { return exchangeOpen_; }

  // Success when the message completed successfully within the wait; otherwise the cause, from
  // the layer that saw it. A destination record that carries a refusal sends nothing.
  platform::Status ExchangeFrame(const uint8_t* frame, uint32_t length, uint8_t* reply,
                                 uint32_t capacity);
  // True when the completion came within the ten waits.
  bool WaitForCompletion();

  // The library started and every driver was tried: a driver that failed to open fails only
  // the messages sent to it.
  bool IsOpen() const { return linkOpen_; }
  // The destination record names a driver of the table whose open failed.
  bool DestinationDriverFailed() const;
  int32_t DriverCount() const { return driverCount_; }
  std::string DriverName(int index) const;
  // Size of the reply of the last completed message.
  uint32_t LastReplyLength() const { return record_.replyLength; }
  // Messages the library took to send. One it refused never left the computer.
  uint64_t MessagesSent() const { return messagesSent_; }

 private:
  // Context of every message: lives as long as the session, so a completion that comes after
  // its wait gave up still finds valid memory.
  struct CompletionRecord {
    std::atomic<int32_t> status{0};
    platform::AutoResetEvent* event = nullptr;
    uint32_t replyLength = 0;
  };

  static void CompletionCallback(void* context, int32_t status);
  // One frame out and its completion awaited.
  platform::Status Exchange(const uint8_t* frame, uint32_t length, uint8_t* reply,
                            uint32_t capacity);
  // What the library tells of the last message's failure, or `fallback` when it tells nothing.
  platform::Status Cause(platform::Status fallback);
  void StopSequence(int32_t reason);

  dtl::DtlApi& dtl_;
  platform::TimerQueue& timers_;
  const settings::AddressRecord& destination_;
  std::array<uint8_t, dtl::kDriverTableEntries * dtl::kDriverEntrySize> driverTable_{};
  int32_t driverCount_ = 0;
  std::array<bool, dtl::kDriverTableEntries> driverOpen_{};
  std::unique_ptr<platform::AutoResetEvent> completionEvent_;
  CompletionRecord record_;
  bool linkOpen_ = false;
  bool exchangeOpen_ = false;
  WaitWatch* wait_ = nullptr;
  uint64_t messagesSent_ = 0;
};

}  // namespace vesmer::link
