#include "dtl/library.h"

#include <algorithm>
#include <cstring>

#include "dtl/failure_cause.h"
#include "dtl/pccc_packet.h"

namespace vesmer::dtl {
namespace {

int32_t ReadLe32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

std::vector<std::string> NamesOf(const std::vector<std::unique_ptr<Transport>>& transports) {
  std::vector<std::string> names;
  for (const auto& transport : transports) names.push_back(transport->Name());
  return names;
}

uint16_t TnsOf(std::span<const uint8_t> packet) {
  return packet.size() >= 4 ? static_cast<uint16_t>(packet[2] | packet[3] << 8) : 0;
}

}  // namespace

Library::Library(std::vector<std::unique_ptr<Transport>> transports, platform::Clock& clock)
    // The trace is made first, while `transports` still holds the drivers.
    : trace_(clock, NamesOf(transports)),
      transports_(std::move(transports)),
      open_(transports_.size(), false),
      openFailures_(transports_.size()),
      // Start from a time-derived number so a restarted program does not reuse the numbers a
      // processor may still hold for its duplicate detection.
      nextTns_(static_cast<uint16_t>(clock.Now().time_since_epoch().count() & 0xFFFF)) {
  TapDrivers();
}

void Library::TapDrivers() {
  tapped_.clear();
  for (size_t i = 0; i < transports_.size(); ++i) {
    tapped_.push_back(
        transports_[i]->TapWire([this, i](TraceDirection direction, std::span<const uint8_t> m) {
          trace_.RecordFrame(TraceKind::kEncapsulation, direction, i, m);
        }));
  }
}

int Library::SwapDrivers(std::vector<std::unique_ptr<Transport>>& transports) {
  if (started_) return kDtlAlreadyStarted;
  CloseAll();
  {
    std::lock_guard guard(mutex_);
    Forget([](const Outstanding&) { return true; });
    causes_.clear();
  }
  transports_.swap(transports);
  open_.assign(transports_.size(), false);
  openFailures_.assign(transports_.size(), platform::Status());
  trace_.SetDriverNames(NamesOf(transports_));
  TapDrivers();
  return kDtlOk;
}

Library::~Library() { CloseAll(); }

int Library::Start() {
  if (started_) return kDtlAlreadyStarted;
  started_ = true;
  return kDtlOk;
}

int Library::EnumerateDrivers(uint8_t* table, int32_t* count, int /*timeoutMs*/) {
  if (!started_) return kDtlNotStarted;
  if (!table || !count) return kDtlBadArgument;
  const size_t n = std::min<size_t>(transports_.size(), kDriverTableEntries);
  std::memset(table, 0, kDriverTableEntries * kDriverEntrySize);
  for (size_t i = 0; i < n; ++i) {
    const std::string name = transports_[i]->Name();
    const size_t len = std::min<size_t>(name.size(), kDriverNameCapacity - 1);
    std::memcpy(table + i * kDriverEntrySize + kDriverNameOffset, name.data(), len);
  }
  *count = static_cast<int32_t>(n);
  return kDtlOk;
}

int Library::OpenDriver(int32_t index, const char* name, int /*timeoutMs*/) {
  if (!started_) return kDtlNotStarted;
  if (index < 0 || static_cast<size_t>(index) >= transports_.size() ||
      index >= kDriverTableEntries) {
    return kDtlBadDriverIndex;
  }
  const std::string expected = transports_[index]->Name().substr(0, kDriverNameCapacity - 1);
  if (!name || expected != name) return kDtlDriverNameMismatch;
  if (open_[index]) return kDtlOk;
  const platform::Status opened = transports_[index]->Open();
  open_[index] = opened.ok();
  // A driver that gives no reason still has its failure told.
  openFailures_[index] =
      opened.ok() || !opened.text().empty()
          ? opened
          : platform::Status(opened.layer(), opened.code(),
                             "open failed with error " + std::to_string(opened.code()));
  return opened.ok() ? kDtlOk : opened.code();
}

std::vector<DriverFailure> Library::OpenFailures() const {
  std::vector<DriverFailure> failures;
  for (size_t i = 0; i < transports_.size(); ++i) {
    if (!openFailures_[i].ok()) failures.push_back({transports_[i]->Name(), openFailures_[i]});
  }
  return failures;
}

platform::Status Library::OpenFailureOf(size_t index) const {
  return index < openFailures_.size() ? openFailures_[index] : platform::Status();
}

int Library::CloseDriver(int32_t index, int /*timeoutMs*/) {
  if (index < 0 || static_cast<size_t>(index) >= transports_.size()) return kDtlBadDriverIndex;
  if (!open_[index]) return kDtlDriverNotOpen;
  {
    std::lock_guard guard(mutex_);
    Forget([&](const Outstanding& m) { return m.driver == size_t(index); });
  }
  transports_[index]->Close();
  open_[index] = false;
  return kDtlOk;
}

int Library::Stop(int32_t /*reason*/) {
  CloseAll();
  started_ = false;
  return kDtlOk;
}

void Library::CloseAll() {
  for (size_t i = 0; i < transports_.size(); ++i) {
    if (open_[i]) CloseDriver(static_cast<int32_t>(i), 0);
  }
}

std::string Library::StationKey(const uint8_t* destination) {
  if (!destination || ReadLe32(destination) != kAddressDriverAndStation) return {};
  const int32_t index = ReadLe32(destination + 4);
  if (index < 0 || static_cast<size_t>(index) >= transports_.size()) return {};
  return transports_[static_cast<size_t>(index)]->StationKey(destination[8]);
}

int Library::SendPccc(const uint8_t* destination, uint8_t command, const uint8_t* frame,
                      uint32_t frameLength, uint8_t* reply, uint32_t* replyLength, int timeoutMs,
                      CompletionCallback callback, void* context) {
  if (!started_) return Refuse(context, kDtlNotStarted);
  if (!destination || !frame || frameLength == 0 || !replyLength || !callback) {
    return Refuse(context, kDtlBadArgument);
  }
  if (ReadLe32(destination) != kAddressDriverAndStation) {
    return Refuse(context, kDtlBadAddressType);
  }
  const int32_t index = ReadLe32(destination + 4);
  if (index < 0 || static_cast<size_t>(index) >= transports_.size()) {
    return Refuse(context, kDtlBadDriverIndex);
  }
  if (!open_[index]) {
    if (!openFailures_[index].ok()) {
      // A driver whose settings cannot be used fails its own messages with its reason.
      std::lock_guard guard(mutex_);
      causes_[context] = {platform::Layer::kDriver, kDtlDriverNotOpen,
                          transports_[index]->Name() + ": " + openFailures_[index].text()};
      return kDtlDriverNotOpen;
    }
    return Refuse(context, kDtlDriverNotOpen);
  }
  const uint8_t station = destination[8];
  const uint32_t capacity = reply ? *replyLength : 0;

  const auto driver = static_cast<size_t>(index);
  uint64_t id = 0;
  std::vector<uint8_t> packet;
  {
    std::lock_guard guard(mutex_);
    // One message at a time per driver: a new one supersedes whatever is still outstanding.
    Forget([&](const Outstanding& m) { return m.driver == driver; });
    id = nextId_++;
    const uint16_t tns = nextTns_++;
    packet = BuildCommandPacket(command, tns, frame, frameLength);
    outstanding_.push_back(Outstanding{id, driver, command, tns,
                                       ExpectedReplyData(frame, frameLength), reply, replyLength,
                                       capacity, callback, context, packet});
  }
  // Recorded before the transport may deliver the reply, on its thread or inside Submit.
  if (!tapped_[driver]) trace_.RecordFrame(TraceKind::kPccc, TraceDirection::kSent, driver, packet);
  const int result = transports_[index]->Submit(station, std::move(packet), timeoutMs,
                                                [this, id, driver](TransportReply transportReply) {
                                                  Deliver(id, driver, std::move(transportReply));
                                                });
  if (result != kDtlOk) {
    std::lock_guard guard(mutex_);
    std::erase_if(outstanding_, [&](const Outstanding& m) {
      if (m.id != id) return false;
      trace_.RecordEvent(TraceKind::kRefused, driver, m.tns, result, m.packet);
      return true;
    });
    causes_[context] = DtlErrorCause(result);
    return result;
  }
  return kDtlOk;
}

int Library::Refuse(void* context, int error) {
  std::lock_guard guard(mutex_);
  causes_[context] = DtlErrorCause(error);
  return error;
}

platform::Status Library::FailureCause(void* context) {
  std::lock_guard guard(mutex_);
  const auto it = causes_.find(context);
  return it == causes_.end() ? platform::Status() : it->second;
}

void Library::Abandon(void* context) {
  std::lock_guard guard(mutex_);
  Forget([&](const Outstanding& m) { return m.context == context; });
  causes_.erase(context);
}

bool Library::Drive(void* context, std::chrono::milliseconds slice) {
  uint64_t id = 0;
  size_t driver = 0;
  {
    std::lock_guard guard(mutex_);
    const auto it = std::find_if(outstanding_.begin(), outstanding_.end(),
                                 [&](const Outstanding& m) { return m.context == context; });
    if (it == outstanding_.end()) return false;
    id = it->id;
    driver = it->driver;
  }
  return transports_[driver]->Drive(slice, [this, id] {
    std::lock_guard guard(mutex_);
    return std::none_of(outstanding_.begin(), outstanding_.end(),
                        [&](const Outstanding& m) { return m.id == id; });
  });
}

void Library::Forget(const std::function<bool(const Outstanding&)>& which) {
  std::erase_if(outstanding_, [&](const Outstanding& m) {
    if (!which(m)) return false;
    trace_.RecordEvent(TraceKind::kAbandoned, m.driver, m.tns, 0, m.packet);
    return true;
  });
}

int32_t Library::Check(const Outstanding& message, const TransportReply& reply) const {
  if (reply.failure != 0) return reply.failure;
  const platform::Result<ReplyPacket> parsed = ParseReplyPacket(reply.packet);
  if (!parsed.ok()) return parsed.status().code();
  if (parsed->command != (message.command | 0x40) || parsed->tns != message.tns) {
    return kCompletionMalformedReply;
  }
  if (parsed->status != 0) {
    return kCompletionPcccErrorBase | parsed->status | (parsed->extendedStatus << 8);
  }
  const size_t size = parsed->data.size();
  if (size > message.capacity) return kCompletionWrongReplyLength;
  if (message.expectedData && size != *message.expectedData) {
    return kCompletionWrongReplyLength;
  }
  return kCompletionOk;
}

void Library::Deliver(uint64_t id, size_t driver, TransportReply reply) {
  // The callback runs under the lock so that Abandon, once returned, guarantees silence.
  std::lock_guard guard(mutex_);
  if (!reply.packet.empty() && !tapped_[driver]) {
    trace_.RecordFrame(TraceKind::kPccc, TraceDirection::kReceived, driver, reply.packet);
  }
  const auto it = std::find_if(outstanding_.begin(), outstanding_.end(),
                               [&](const Outstanding& m) { return m.id == id; });
  if (it == outstanding_.end()) {
    // Superseded or abandoned: nobody waits for it.
    if (!reply.packet.empty()) {
      trace_.RecordEvent(TraceKind::kDropped, driver, TnsOf(reply.packet), 0);
    }
    return;
  }
  const Outstanding message = std::move(*it);
  outstanding_.erase(it);

  const int32_t status = Check(message, reply);
  platform::Status& cause = causes_[message.context];
  if (status == kCompletionOk) {
    cause = {};
  } else if (reply.failure != 0 && !reply.cause.ok()) {
    cause = reply.cause;
  } else {
    cause = CompletionCause(status);
  }
  // A PCCC error shows in the reply's own status byte.
  if (status != kCompletionOk && !IsPcccError(status)) {
    trace_.RecordEvent(TraceKind::kFailed, driver, message.tns, status, message.packet);
  }
  if (status == kCompletionOk) {
    const std::span<const uint8_t> data = ReplyData(reply.packet);
    if (!data.empty()) std::memcpy(message.reply, data.data(), data.size());
    *message.replyLength = static_cast<uint32_t>(data.size());
  } else {
    *message.replyLength = 0;
  }
  message.callback(message.context, status);
}

}  // namespace vesmer::dtl
