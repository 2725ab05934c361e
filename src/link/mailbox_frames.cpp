#include "link/mailbox_frames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "link/pause.h"
#include "link/pccc_frame.h"
#include "settings/setting_ranges.h"

namespace vesmer::link {
namespace {

constexpr uint16_t kRemoteReadRequest = 0xC000;
constexpr uint16_t kRemoteWriteRequest = 0xC700;
constexpr int kPieceWords = 7;
constexpr int kPieceBytes = 2 * kPieceWords;
constexpr uint16_t kCommandReadImage = 105;
constexpr int kResponseBlockInFile = 22;  // words +22..+42 of the integer-file area

void AppendWord(std::vector<uint8_t>& frame, uint16_t word) {
  frame.push_back(static_cast<uint8_t>(word & 0xFF));
  frame.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

MailboxFrames::Variant MailboxFrames::Selected() const {
  if (settings_.RemoteUnit != 0) return Variant::kRemote;
  if (settings_.USEN7 != 0) return Variant::kIntegerFile;
  return Variant::kModuleFile;
}

platform::Status MailboxFrames::SettingsRefusal() const {
  struct Used {
    const settings::SettingRange& range;
    int32_t value;
  };
  const std::array<Used, 3> used{{{settings::kSlotRange, settings_.Slot},
                                  {settings::kN7FileNumRange, settings_.N7FILENUM},
                                  {settings::kN7OffsetRange, settings_.N7OFFSET}}};
  // Module-file frames carry the slot alone.
  const std::size_t count = Selected() == Variant::kModuleFile ? 1 : used.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (used[i].range.Accepts(used[i].value)) continue;
    return {platform::Layer::kSettings, used[i].value,
            settings::OutOfRangeText(used[i].range, std::to_string(used[i].value)) +
                "; no frame is sent until it is corrected"};
  }
  return {};
}

platform::Status MailboxFrames::Exchange(const std::vector<uint8_t>& frame, uint8_t* reply,
                                         uint32_t capacity) {
  return session_.ExchangeFrame(frame.data(), static_cast<uint32_t>(frame.size()), reply,
                                capacity);
}

platform::Status MailboxFrames::ReadResponseBlock() {
  if (platform::Status refused = SettingsRefusal(); !refused.ok()) return refused;
  progress_.Advance();
  switch (Selected()) {
    case Variant::kModuleFile:
      return Exchange(TypedFrame(kTypedRead, kBlockSize, kResponseFile, kModuleFileType, Slot(), 0),
                      mailbox_.response.bytes.data(), kBlockSize);
    case Variant::kIntegerFile:
      return Exchange(TypedFrame(kTypedRead, kBlockSize, FileNumber(), kIntegerFileType, 0,
                                 FirstWord() + kResponseBlockInFile),
                      mailbox_.response.bytes.data(), kBlockSize);
    case Variant::kRemote:
      break;
  }

  // Each piece is a request of its own to the remote rack, so each gets the whole budget, as
  // each piece of a write does: a remote side that takes a few hundred milliseconds per request
  // is heard on every piece.
  if (platform::Status r = RemoteFetch(0, 0); !r.ok()) return r;
  // The card has not answered yet: the rest of the block cannot be new either.
  if (mailbox_.command.HandshakeWord() == mailbox_.response.HandshakeWord()) return {};
  const uint16_t length = mailbox_.response.ResponseLength();
  if (length <= 4) return {};
  if (platform::Status r = RemoteFetch(7, kPieceBytes); !r.ok()) return r;
  if (length <= 11) return {};
  return RemoteFetch(14, 2 * kPieceBytes);
}

platform::Status MailboxFrames::WriteCommandBlock() {
  if (platform::Status refused = SettingsRefusal(); !refused.ok()) return refused;
  switch (Selected()) {
    case Variant::kModuleFile: {
      progress_.Advance();
      std::vector<uint8_t> frame =
          TypedFrame(kTypedWrite, kBlockSize, kCommandFile, kModuleFileType, Slot(), 0);
      frame.insert(frame.end(), mailbox_.command.bytes.begin(), mailbox_.command.bytes.end());
      return Exchange(frame, nullptr, 0);
    }
    case Variant::kIntegerFile: {
      progress_.Advance();
      std::vector<uint8_t> frame =
          TypedFrame(kTypedWrite, kBlockSize + 2, FileNumber(), kIntegerFileType, 0, FirstWord());
      frame.push_back(Slot());
      frame.push_back(1);
      frame.insert(frame.end(), mailbox_.command.bytes.begin(), mailbox_.command.bytes.end());
      return Exchange(frame, nullptr, 0);
    }
    case Variant::kRemote:
      break;
  }

  const uint16_t length = mailbox_.command.LengthArgument();
  int n = 10 + length;
  if (length == 0 || mailbox_.command.CommandCode() == kCommandReadImage) n = 10;
  n = std::min((n / kPieceBytes + 1) * kPieceBytes, kBlockSize);
  // The piece holding the handshake word goes last, so the card sees a new command only when
  // the rest of it is in place.
  for (int offset = n - kPieceBytes; offset >= 0; offset -= kPieceBytes) {
    progress_.Advance();
    const auto control = static_cast<uint16_t>(kRemoteWriteRequest + offset / 2);
    if (platform::Status r = RemoteRequest(control, mailbox_.command.bytes.data() + offset);
        !r.ok()) {
      return r;
    }
    if (platform::Status r = RemoteAwait(control); !r.ok()) return r;
  }
  return {};
}

platform::Status MailboxFrames::RemoteRequest(uint16_t controlWord, const uint8_t* pieceBytes) {
  // Only a fresh poll can show word 0 cleared by the remote side.
  mailbox_.remote.SetWord(0, Slot());
  const uint8_t size = pieceBytes ? 4 + kPieceBytes : 4;
  std::vector<uint8_t> frame =
      TypedFrame(kTypedWrite, size, FileNumber(), kIntegerFileType, 0, FirstWord());
  AppendWord(frame, Slot());
  AppendWord(frame, controlWord);
  if (pieceBytes) frame.insert(frame.end(), pieceBytes, pieceBytes + kPieceBytes);
  return Exchange(frame, nullptr, 0);
}

platform::Status MailboxFrames::RemoteAwait(uint16_t controlWord) {
  int budget = kRemotePollBudget;
  const std::vector<uint8_t> poll =
      TypedFrame(kTypedRead, kRemoteAreaSize, FileNumber(), kIntegerFileType, 0, FirstWord());
  std::optional<platform::Clock::TimePoint> lastPoll;
  while (true) {
    if (mailbox_.remote.Word(0) == 0 && mailbox_.remote.Word(9) == controlWord) return {};
    if (budget == 0) {
      char request[8];
      std::snprintf(request, sizeof request, "%04X", controlWord);
      return {platform::Layer::kRemote, controlWord,
              std::string("remote ladder did not confirm request ") + request + " within " +
                  std::to_string(kRemotePollBudget) + " polls of N" +
                  std::to_string(FileNumber()) + ":" + std::to_string(FirstWord())};
    }
    --budget;
    if (lastPoll) PauseUntil(timers_, *lastPoll + kRemotePollGap);
    lastPoll = timers_.clock().Now();
    if (platform::Status r = Exchange(poll, mailbox_.remote.bytes.data(), kRemoteAreaSize);
        !r.ok()) {
      return r;
    }
  }
}

platform::Status MailboxFrames::RemoteFetch(uint16_t firstWord, int responseOffset) {
  const auto control = static_cast<uint16_t>(kRemoteReadRequest + firstWord);
  if (platform::Status r = RemoteRequest(control, nullptr); !r.ok()) return r;
  if (platform::Status r = RemoteAwait(control); !r.ok()) return r;
  std::memcpy(mailbox_.response.bytes.data() + responseOffset, mailbox_.remote.bytes.data() + 20,
              kPieceBytes);
  return {};
}

}  // namespace vesmer::link
