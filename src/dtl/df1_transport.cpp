#include "dtl/df1_transport.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "dtl/dtl_api.h"

namespace vesmer::dtl {
namespace {

constexpr size_t kPacketHeaderSize = 4;  // CMD, STS, TNS low, TNS high
constexpr uint8_t kReplyBit = 0x40;
// Codes of the DF1 causes that carry no system error number.
constexpr int32_t kCauseNoAcknowledgement = 1;
constexpr int32_t kCauseNakAfterResends = 2;
constexpr int32_t kCauseLineLost = 3;
constexpr int32_t kCauseNoReply = 4;
constexpr int32_t kCauseNotOctal = 5;
constexpr int32_t kCauseBadReplies = 6;

}  // namespace

Df1Transport::Df1Transport(Df1Settings settings, platform::Clock& clock)
    : settings_(std::move(settings)),
      clock_(clock),
      link_(settings_.checksum, settings_.limits) {}

Df1Transport::~Df1Transport() { Close(); }

Df1Transport::Time Df1Transport::Now() const { return clock_.Now().time_since_epoch(); }

std::string Df1Transport::StationKey(uint8_t station) const {
  std::error_code error;
  const std::filesystem::path device = std::filesystem::weakly_canonical(settings_.device, error);
  const std::optional<uint8_t> node = OctalStationToNode(station);
  return "df1 " + (error ? settings_.device : device.string()) + " node " +
         (node ? std::to_string(*node) : "station " + std::to_string(station));
}

platform::Status Df1Transport::Open() {
  std::lock_guard guard(mutex_);
  open_ = true;
  return {};
}

platform::Status Df1Transport::BringUpLine() {
  {
    std::lock_guard guard(mutex_);
    if (lineUp_ && !lineLost_) return {};
  }
  StopLine();
  if (const int error = line_.Open(settings_.device, settings_.serial); error != 0) {
    return {platform::Layer::kDf1, error,
            "cannot open " + settings_.device + ": " + std::strerror(error)};
  }
  {
    std::lock_guard guard(mutex_);
    link_ = Df1Link(settings_.checksum, settings_.limits);
    lineUp_ = true;
    stopping_ = false;
    lineLost_ = false;
  }
  reader_ = std::thread([this] { ReaderLoop(); });
  timer_ = std::thread([this] { TimerLoop(); });
  return {};
}

void Df1Transport::StopLine() {
  Completions done;
  {
    std::lock_guard guard(mutex_);
    if (!lineUp_) return;
    lineUp_ = false;
    stopping_ = true;
    Finish(kCompletionConnectionLost, done);
  }
  changed_.notify_all();
  line_.Interrupt();
  reader_.join();
  timer_.join();
  line_.Close();
  Run(done);
}

void Df1Transport::Close() {
  std::lock_guard line(lineMutex_);
  StopLine();
  std::lock_guard guard(mutex_);
  open_ = false;
}

int Df1Transport::Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
                         DeliverReply deliver) {
  if (packet.size() < kPacketHeaderSize || !deliver) return kDtlBadArgument;
  {
    std::lock_guard guard(mutex_);
    if (!open_) return kDtlDriverNotOpen;
  }
  const std::optional<uint8_t> node = OctalStationToNode(station);
  if (!node) {
    deliver(TransportReply{kCompletionConnectionLost,
                           {},
                           {platform::Layer::kDf1, kCauseNotOctal,
                            "station " + std::to_string(station) + " is not an octal number"}});
    return kDtlOk;
  }
  std::lock_guard line(lineMutex_);
  // The device is opened by the first message, and again by the next one after it was lost.
  if (platform::Status up = BringUpLine(); !up.ok()) {
    deliver(TransportReply{kCompletionConnectionLost, {}, std::move(up)});
    return kDtlOk;
  }
  Completions done;
  {
    std::lock_guard guard(mutex_);
    Finish(kCompletionTimedOut, done);  // superseded
    const Time now = Now();
    const auto tns = static_cast<uint16_t>(packet[2] | packet[3] << 8);
    outstanding_ = Outstanding{*node, tns, now + std::chrono::milliseconds(timeoutMs),
                               std::move(deliver), link_.stats().badChecksums};
    Df1Link::Output out;
    link_.Send(BuildDf1Application(*node, settings_.source, packet), now, out);
    Apply(out, done);
    ++changes_;
  }
  changed_.notify_all();
  Run(done);
  return kDtlOk;
}

void Df1Transport::ReaderLoop() {
  std::array<uint8_t, 256> buffer;
  while (true) {
    const SerialLine::ReadResult read = line_.Read(buffer);
    Completions done;
    bool ended;
    {
      std::lock_guard guard(mutex_);
      if (stopping_) return;
      if (read.kind == SerialLine::ReadResult::Kind::kData) {
        Df1Link::Output out;
        link_.Receive(std::span(buffer.data(), read.count), Now(), out);
        Apply(out, done);
      } else {
        LoseLine(done);
      }
      ended = lineLost_;
      ++changes_;
    }
    changed_.notify_all();
    Run(done);
    if (read.kind == SerialLine::ReadResult::Kind::kData) clock_.WorkDone(read.count);
    if (ended) return;
  }
}

void Df1Transport::TimerLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    const uint64_t seen = changes_;
    const auto changed = [&] { return stopping_ || changes_ != seen; };
    const std::optional<Time> deadline = NextDeadline();
    if (!deadline) {
      changed_.wait(lock, changed);
      continue;
    }
    const Time now = Now();
    if (now < *deadline) {
      clock_.WaitFor(changed_, lock, *deadline - now, changed);
      continue;
    }
    Completions done;
    if (outstanding_ && now >= outstanding_->replyDeadline) {
      Finish(kCompletionTimedOut, done,
             {platform::Layer::kDf1, kCauseNoReply,
              "no reply from node " + std::to_string(outstanding_->node) + " on " +
                  settings_.device});
    }
    Df1Link::Output out;
    link_.Tick(now, out);
    Apply(out, done);
    lock.unlock();
    Run(done);
    lock.lock();
  }
}

std::optional<Df1Transport::Time> Df1Transport::NextDeadline() const {
  std::optional<Time> deadline = link_.Deadline();
  if (outstanding_ && (!deadline || outstanding_->replyDeadline < *deadline)) {
    deadline = outstanding_->replyDeadline;
  }
  return deadline;
}

void Df1Transport::Apply(Df1Link::Output& out, Completions& done) {
  if (!out.write.empty()) {
    // The station owes an answer, or its silence, to what it is sent.
    clock_.WorkTaken(out.write.size());
    if (!line_.WriteAll(out.write)) {
      clock_.WorkDone(out.write.size());
      LoseLine(done);
      return;
    }
  }
  if (out.sendResult == Df1SendResult::kNakRetriesSpent) {
    Finish(kCompletionConnectionLost, done,
           {platform::Layer::kDf1, kCauseNakAfterResends,
            "NAK after " + std::to_string(settings_.limits.nakRetries) + " resends on " +
                settings_.device});
  } else if (out.sendResult == Df1SendResult::kNoAcknowledgement && outstanding_) {
    Finish(kCompletionTimedOut, done,
           {platform::Layer::kDf1, kCauseNoAcknowledgement,
            "no answer from node " + std::to_string(outstanding_->node) + " after " +
                std::to_string(settings_.limits.enqRetries) + " enquiries"});
  }
  for (const std::vector<uint8_t>& application : out.received) Match(application, done);
  // The station sends a reply again after each NAK, as often as we would: once every one of
  // those has failed its checksum, no good one is coming.
  if (outstanding_ && link_.stats().badChecksums - outstanding_->badChecksumsBefore >
                          static_cast<uint64_t>(settings_.limits.nakRetries)) {
    Finish(kCompletionMalformedReply, done,
           {platform::Layer::kDf1, kCauseBadReplies,
            "every reply from node " + std::to_string(outstanding_->node) + " failed its " +
                (settings_.checksum == Df1Checksum::kCrc ? "CRC" : "BCC")});
  }
}

void Df1Transport::Match(const std::vector<uint8_t>& application, Completions& done) {
  const std::optional<Df1Application> frame = SplitDf1Application(application);
  const bool matches = frame && outstanding_ && frame->destination == settings_.source &&
                       frame->source == outstanding_->node &&
                       (frame->packet[0] & kReplyBit) != 0 &&
                       (frame->packet[2] | frame->packet[3] << 8) == outstanding_->tns;
  if (!matches) {
    ++unmatched_;
    return;
  }
  // The reply shows that the command arrived, even if its acknowledgement was lost.
  link_.Abandon();
  done.emplace_back(std::move(outstanding_->deliver),
                    TransportReply{0, std::vector<uint8_t>(frame->packet.begin(),
                                                           frame->packet.end())});
  outstanding_.reset();
}

void Df1Transport::Finish(int32_t failure, Completions& done, platform::Status cause) {
  link_.Abandon();
  if (!outstanding_) return;
  done.emplace_back(std::move(outstanding_->deliver),
                    TransportReply{failure, {}, std::move(cause)});
  outstanding_.reset();
}

void Df1Transport::LoseLine(Completions& done) {
  lineLost_ = true;
  Finish(kCompletionConnectionLost, done,
         {platform::Layer::kDf1, kCauseLineLost, "serial line " + settings_.device + " lost"});
}

void Df1Transport::Run(Completions& done) {
  for (auto& [deliver, reply] : done) deliver(std::move(reply));
}

Df1LinkStats Df1Transport::LinkStats() const {
  std::lock_guard guard(mutex_);
  return link_.stats();
}

uint64_t Df1Transport::UnmatchedRepliesDropped() const {
  std::lock_guard guard(mutex_);
  return unmatched_;
}

}  // namespace vesmer::dtl
