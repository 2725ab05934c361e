#include "dtl/df1_link.h"

namespace vesmer::dtl {

Df1Link::Df1Link(Df1Checksum checksum, Df1LinkLimits limits)
    : checksum_(checksum), limits_(limits), deframer_(checksum) {}

void Df1Link::Send(std::span<const uint8_t> application, Time now, Output& out) {
  inFlight_ = InFlight{EncodeDf1Frame(application, checksum_)};
  ++stats_.framesSent;
  TransmitFrame(now, out);
}

std::optional<Df1Link::Time> Df1Link::Deadline() const {
  if (!inFlight_) return std::nullopt;
  return inFlight_->deadline;
}

void Df1Link::Abandon() { inFlight_.reset(); }

void Df1Link::TransmitFrame(Time now, Output& out) {
  const std::vector<uint8_t>& frame = inFlight_->frame;
  out.write.insert(out.write.end(), frame.begin(), frame.end());
  if (faults_.corruptFrames > 0) {
    --faults_.corruptFrames;
    out.write.back() ^= 0xFF;  // the last checksum byte
  }
  StartTimer(now, out);
}

void Df1Link::StartTimer(Time now, const Output& out) {
  // Runs from when everything written so far has left the line.
  const auto onLine = limits_.byteTime * static_cast<int64_t>(out.write.size());
  inFlight_->deadline = now + onLine + limits_.ackTimeout;
}

void Df1Link::WriteSymbol(uint8_t symbol, Output& out) {
  const std::vector<uint8_t> bytes = EncodeDf1Symbol(symbol);
  out.write.insert(out.write.end(), bytes.begin(), bytes.end());
}

void Df1Link::Tick(Time now, Output& out) {
  if (!inFlight_ || now < inFlight_->deadline) return;
  if (inFlight_->enquiries == limits_.enqRetries) {
    inFlight_.reset();
    out.sendResult = Df1SendResult::kNoAcknowledgement;
    return;
  }
  ++inFlight_->enquiries;
  ++stats_.enquiriesSent;
  WriteSymbol(kDf1Enq, out);
  StartTimer(now, out);
}

void Df1Link::Receive(std::span<const uint8_t> bytes, Time now, Output& out) {
  for (Df1Event& event : deframer_.Feed(bytes)) {
    switch (event.kind) {
      case Df1Event::Kind::kAck:
        OnAck(out);
        break;
      case Df1Event::Kind::kNak:
        OnNak(now, out);
        break;
      case Df1Event::Kind::kEnq:
        ++stats_.enquiriesAnswered;
        WriteSymbol(lastResponse_, out);
        if (lastResponse_ == kDf1Ack) {
          ++stats_.acksSent;
        } else {
          ++stats_.naksSent;
        }
        break;
      case Df1Event::Kind::kFrame:
        OnFrame(std::move(event.application), out);
        break;
      case Df1Event::Kind::kCutFrame:
        // Its sender gave up on it; should it ask, it must not hear that it arrived.
        ++stats_.badFrames;
        lastResponse_ = kDf1Nak;
        break;
      case Df1Event::Kind::kBadChecksum:
        ++stats_.badChecksums;
        ++stats_.badFrames;
        Refuse(out);
        break;
      case Df1Event::Kind::kBadFrame:
      case Df1Event::Kind::kTooLong:
        ++stats_.badFrames;
        Refuse(out);
        break;
      case Df1Event::Kind::kGarbage:
        ++stats_.garbageBytes;
        break;
    }
  }
}

void Df1Link::OnAck(Output& out) {
  if (!inFlight_) return;  // a late or repeated ACK
  inFlight_.reset();
  out.sendResult = Df1SendResult::kAcknowledged;
}

void Df1Link::OnNak(Time now, Output& out) {
  if (!inFlight_) return;
  if (inFlight_->naks == limits_.nakRetries) {
    inFlight_.reset();
    out.sendResult = Df1SendResult::kNakRetriesSpent;
    return;
  }
  ++inFlight_->naks;
  ++stats_.resends;
  TransmitFrame(now, out);
}

void Df1Link::Refuse(Output& out) {
  lastResponse_ = kDf1Nak;
  WriteSymbol(kDf1Nak, out);
  ++stats_.naksSent;
}

void Df1Link::OnFrame(std::vector<uint8_t> application, Output& out) {
  if (application.size() < kDf1HeaderSize) {
    ++stats_.badFrames;
    Refuse(out);
    return;
  }
  if (faults_.nakGoodFrames > 0) {
    --faults_.nakGoodFrames;
    Refuse(out);
    return;
  }
  lastResponse_ = kDf1Ack;
  if (faults_.withheldAcks > 0) {
    --faults_.withheldAcks;
  } else {
    WriteSymbol(kDf1Ack, out);
    ++stats_.acksSent;
  }
  const Identity identity{application[0], application[1], application[2], application[4],
                          application[5]};
  if (lastAccepted_ == identity) {
    ++stats_.duplicatesDropped;
    return;
  }
  lastAccepted_ = identity;
  ++stats_.framesReceived;
  out.received.push_back(std::move(application));
}

}  // namespace vesmer::dtl
