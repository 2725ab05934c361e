#include "link/link_session.h"

#include <algorithm>
#include <cstring>

#include "dtl/failure_cause.h"
#include "link/wait_watch.h"

namespace vesmer::link {

LinkSession::LinkSession(dtl::DtlApi& dtl, platform::TimerQueue& timers,
                         const settings::AddressRecord& destination)
    : dtl_(dtl), timers_(timers), destination_(destination) {}

LinkSession::~LinkSession() {
  // A message may still be outstanding; make sure its callback can no longer reach the record.
  dtl_.Abandon(&record_);
}

int LinkSession::OpenLinkSession() {
  completionEvent_ = std::make_unique<platform::AutoResetEvent>(timers_.clock());
  record_.event = completionEvent_.get();

  if (const int r = dtl_.Start(); r != 0) {
    StopSequence(r);
    return r;
  }
  if (const int r = dtl_.EnumerateDrivers(driverTable_.data(), &driverCount_,
                                          kLibraryTimeoutMs);
      r != 0) {
    StopSequence(r);
    return r;
  }
  driverCount_ = std::clamp(driverCount_, 0, dtl::kDriverTableEntries);
  // Opening a driver reaches for nothing, so one that fails has settings it cannot use: it
  // fails its own messages, and the drivers after it open all the same.
  int firstFailure = 0;
  driverOpen_.fill(false);
  for (int32_t i = 0; i < driverCount_; ++i) {
    const auto* name = reinterpret_cast<const char*>(
        driverTable_.data() + i * dtl::kDriverEntrySize + dtl::kDriverNameOffset);
    const int r = dtl_.OpenDriver(i, name, kLibraryTimeoutMs);
    driverOpen_[static_cast<size_t>(i)] = r == 0;
    if (r != 0 && firstFailure == 0) firstFailure = r;
  }
  linkOpen_ = true;
  return firstFailure;
}

bool LinkSession::DestinationDriverFailed() const {
  if (!linkOpen_ || destination_.Type() != settings::AddressRecord::kDriverAndStation) {
    return false;
  }
  const int32_t index = destination_.DriverIndex();
  return index >= 0 && index < driverCount_ && !driverOpen_[static_cast<size_t>(index)];
}

void LinkSession::StopSequence(int32_t reason) {
  for (int32_t i = 0; i < driverCount_; ++i) dtl_.CloseDriver(i, kLibraryTimeoutMs);
  dtl_.Stop(reason);
}

void LinkSession::CloseLinkSession() {
  dtl_.Abandon(&record_);
  StopSequence(0);
  record_.event = nullptr;
  completionEvent_.reset();
  linkOpen_ = false;
  driverOpen_.fill(false);
}

std::string LinkSession::DriverName(int index) const {
  if (index < 0 || index >= driverCount_) return {};
  const auto* name = reinterpret_cast<const char*>(driverTable_.data() +
                                                   index * dtl::kDriverEntrySize +
                                                   dtl::kDriverNameOffset);
  return std::string(name, strnlen(name, dtl::kDriverNameCapacity));
}

void LinkSession::CompletionCallback(void* context, int32_t status) {
  if (!context) return;
  auto* record = static_cast<CompletionRecord*>(context);
  record->status.store(status);
  if (record->event) record->event->Set();
}

platform::Status LinkSession::ExchangeFrame(const uint8_t* frame, uint32_t length,
                                            uint8_t* reply, uint32_t capacity) {
  if (!completionEvent_) {
    return {platform::Layer::kLink, kCauseNotOpen, "link session not open"};
  }
  if (!destination_.refusal.empty()) {
    return {platform::Layer::kSettings, kCauseAddressRefused, destination_.refusal};
  }
  if (exchangeOpen_) {
    return {platform::Layer::kLink, kCauseExchangeOpen,
            "another frame is still waiting for its reply"};
  }
  exchangeOpen_ = true;
  const WaitWatch::Scope waiting(wait_);
  const platform::Status status = Exchange(frame, length, reply, capacity);
  exchangeOpen_ = false;
  return status;
}

platform::Status LinkSession::Exchange(const uint8_t* frame, uint32_t length, uint8_t* reply,
                                       uint32_t capacity) {
  record_.replyLength = capacity;
  // A completion that arrived after the previous wait gave up must not end this wait.
  completionEvent_->Reset();
  record_.status.store(0);
  if (const int refused = dtl_.SendPccc(destination_.bytes.data(), dtl::kPcccCommand, frame,
                                        length, reply, &record_.replyLength, kLibraryTimeoutMs,
                                        &CompletionCallback, &record_);
      refused != 0) {
    return Cause(dtl::DtlErrorCause(refused));
  }
  ++messagesSent_;
  if (!WaitForCompletion()) {
    dtl_.Abandon(&record_);
    return {platform::Layer::kLink, kCauseNoCompletion,
            "no completion from the driver within " +
                std::to_string(kWaits * kWaitSlice.count()) + " ms"};
  }
  // A message that completed with an error status delivered no data.
  const int32_t status = record_.status.load();
  if (status == dtl::kCompletionOk) return {};
  return Cause(dtl::CompletionCause(status));
}

platform::Status LinkSession::Cause(platform::Status fallback) {
  platform::Status told = dtl_.FailureCause(&record_);
  return told.ok() ? fallback : told;
}

bool LinkSession::WaitForCompletion() {
  for (int i = 0; i < kWaits; ++i) {
    // Where the library can, this thread does the I/O itself: no hand-off to another thread
    // and back for each frame.
    const bool driven = dtl_.Drive(&record_, kWaitSlice);
    if (completionEvent_->Wait(driven ? std::chrono::milliseconds(0) : kWaitSlice)) return true;
    timers_.DispatchOnePendingTimer();
  }
  return false;
}

}  // namespace vesmer::link
