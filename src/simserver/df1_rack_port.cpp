#include "simserver/df1_rack_port.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace vesmer::simserver {

using dtl::Df1Application;
using dtl::Df1Link;
using dtl::Df1SendResult;
using dtl::SerialLine;

namespace {

constexpr uint8_t kReplyBit = 0x40;

int MakeRaw(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return errno;
  cfmakeraw(&tio);
  return tcsetattr(fd, TCSANOW, &tio) == 0 ? 0 : errno;
}

}  // namespace

Df1RackPort::Df1RackPort(std::shared_ptr<sim::Rack> rack, Df1RackPortOptions options,
                         platform::Clock& clock)
    : rack_(std::move(rack)),
      options_(options),
      clock_(clock),
      link_(options.checksum, options.limits) {}

Df1RackPort::~Df1RackPort() { Stop(); }

Df1RackPort::Time Df1RackPort::Now() const { return clock_.Now().time_since_epoch(); }

platform::Result<std::string> Df1RackPort::StartOnPseudoTerminal() {
  const auto refused = [](int error) {
    return platform::Status(platform::Layer::kDf1, 0,
                            std::string("cannot open a pseudo-terminal: ") + std::strerror(error));
  };
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return refused(errno);
  std::array<char, 128> path{};
  int other = -1;
  int error = 0;
  if (grantpt(master) != 0 || unlockpt(master) != 0 ||
      ptsname_r(master, path.data(), path.size()) != 0) {
    error = errno;
  } else if ((other = ::open(path.data(), O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0) {
    error = errno;
  } else {
    // Until a driver sets the line up, nothing it is sent may echo back.
    error = MakeRaw(other);
  }
  if (error == 0) error = line_.Adopt(master);
  if (error != 0) {
    if (other >= 0) ::close(other);
    ::close(master);
    return refused(error);
  }
  // Held open so that the master end does not hang up while no driver has the line.
  heldOtherEnd_ = other;
  thread_ = std::thread([this] { Serve(); });
  return std::string(path.data());
}

void Df1RackPort::Stop() {
  if (!thread_.joinable()) return;
  line_.Interrupt();
  thread_.join();
  line_.Close();
  ::close(heldOtherEnd_);
  heldOtherEnd_ = -1;
}

void Df1RackPort::Serve() {
  std::array<uint8_t, 256> buffer;
  int timeoutMs = -1;
  while (true) {
    const SerialLine::ReadResult read = line_.Read(buffer, timeoutMs);
    if (read.kind == SerialLine::ReadResult::Kind::kInterrupted ||
        read.kind == SerialLine::ReadResult::Kind::kGone) {
      return;
    }
    if (read.kind == SerialLine::ReadResult::Kind::kData) Pace(receivedUntil_, read.count);
    std::unique_lock guard(mutex_);
    const Time now = Now();
    Df1Link::Output out;
    if (read.kind == SerialLine::ReadResult::Kind::kData) {
      Take(std::span(buffer.data(), read.count), now, out);
    }
    link_.Tick(now, out);
    if (out.sendResult) {
      if (out.sendResult == Df1SendResult::kAcknowledged && repeatInFlight_) {
        replies_.push_front(*inFlight_);
      }
      inFlight_.reset();
      repeatInFlight_ = false;
    }
    if (!link_.Sending() && !holdReplies_) SendNext(now, out);
    // The driver owes an answer, or its silence, to what it is sent; what it sent has had
    // its answer once that is on its way.
    clock_.WorkTaken(out.write.size());
    guard.unlock();
    Pace(sentUntil_, out.write.size());
    const bool written = out.write.empty() || line_.WriteAll(out.write);
    guard.lock();
    clock_.WorkDone(read.kind == SerialLine::ReadResult::Kind::kData ? read.count : 0);
    if (!written) return;
    timeoutMs = -1;
    if (const std::optional<Time> deadline = link_.Deadline()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Now());
      timeoutMs = static_cast<int>(std::max<int64_t>(left.count(), 0));
    }
  }
}

// A byte is taken once its last bit has come and sent once its last bit would have arrived:
// the driver sees a frame when a real line would have ended it. The two directions take
// turns here, as the exchanges of DF1 mostly do.
void Df1RackPort::Pace(Time& free, size_t bytes) {
  lineBytes_ += bytes;
  if (options_.baud <= 0 || bytes == 0) return;
  constexpr int64_t kBitsPerByte = 10;
  free = std::max(free, Now()) +
         std::chrono::nanoseconds(static_cast<int64_t>(bytes) * kBitsPerByte * 1'000'000'000 /
                                  options_.baud);
  if (const Time left = free - Now(); left > Time::zero()) clock_.SleepFor(left);
}

void Df1RackPort::Take(std::span<const uint8_t> bytes, Time now, Df1Link::Output& out) {
  if (faults_.silent) return;
  const int withheld = link_.faults().withheldAcks;
  const uint64_t enquiries = link_.stats().enquiriesAnswered;
  link_.Receive(bytes, now, out);
  if (link_.faults().withheldAcks < withheld) {
    holdReplies_ = true;
  } else if (link_.stats().enquiriesAnswered > enquiries) {
    holdReplies_ = false;
  }
  for (const std::vector<uint8_t>& application : out.received) Answer(application);
}

void Df1RackPort::Answer(const std::vector<uint8_t>& application) {
  const std::optional<Df1Application> frame = dtl::SplitDf1Application(application);
  if (!frame || frame->destination != options_.node || (frame->packet[0] & kReplyBit) != 0) {
    return;
  }
  rack_->AdvanceTo(Now());
  const std::vector<uint8_t> reply = rack_->Serve(frame->packet);
  replies_.push_back(dtl::BuildDf1Application(frame->source, options_.node, reply));
  ++served_;
}

void Df1RackPort::SendNext(Time now, Df1Link::Output& out) {
  if (replies_.empty()) return;
  inFlight_ = std::move(replies_.front());
  replies_.pop_front();
  for (size_t i = 0; i < faults_.noiseBytes; ++i) {
    uint8_t byte;
    do {
      byte = static_cast<uint8_t>(noise_());
    } while (byte == dtl::kDf1Dle);  // noise, not a link symbol
    out.write.push_back(byte);
  }
  if (faults_.cutReplies > 0) {
    --faults_.cutReplies;
    const std::vector<uint8_t> whole = dtl::EncodeDf1Frame(*inFlight_, options_.checksum);
    // Broken off after a data byte, so that what follows cannot read as its escape.
    size_t cut = whole.size() / 2;
    while (whole[cut - 1] == dtl::kDf1Dle) --cut;
    out.write.insert(out.write.end(), whole.begin(), whole.begin() + static_cast<long>(cut));
  }
  link_.Send(*inFlight_, now, out);
  if (faults_.duplicateReplies > 0) {
    --faults_.duplicateReplies;
    repeatInFlight_ = true;
  }
}

void Df1RackPort::SetFaults(const Df1LineFaults& faults) {
  std::lock_guard guard(mutex_);
  faults_ = faults;
  link_.SetFaults({faults.nakFrames, faults.withheldAcks, faults.corruptReplies});
}

Df1LineFaults Df1RackPort::faults() const {
  std::lock_guard guard(mutex_);
  Df1LineFaults faults = faults_;
  faults.nakFrames = link_.faults().nakGoodFrames;
  faults.withheldAcks = link_.faults().withheldAcks;
  faults.corruptReplies = link_.faults().corruptFrames;
  return faults;
}

uint64_t Df1RackPort::CommandsServed() const {
  std::lock_guard guard(mutex_);
  return served_;
}

}  // namespace vesmer::simserver
