#include "module/block_transfers.h"

#include <algorithm>
#include <cstdio>

#include "module/command_catalogue.h"
#include "module/run_state_link.h"
#include "module/weight_record.h"

namespace vesmer::module {
namespace {

// The six chunks, each into `image` at its offset; the first failure ends the read.
CardStatus ReadChunks(Card& card, ParameterImage& image) {
  for (size_t offset = 0; offset < kParameterImageSize; offset += kChunkSize) {
    if (CardStatus result = ReadParameterChunk(card, offset, image); !result.ok()) return result;
  }
  return {};
}

}  // namespace

CardStatus ReadParameterChunk(Card& card, size_t offset, ParameterImage& image) {
  const size_t length = std::min(kChunkSize, kParameterImageSize - offset);
  const CardAnswer answer =
      card.Run({.code = command::kReadParameters,
                .start = static_cast<uint16_t>(offset),
                .length = static_cast<uint16_t>(length),
                .rule = AnswerRule::Exactly(static_cast<uint16_t>(length))});
  if (!answer.Answered()) return answer.status;
  std::copy_n(answer.data.begin(), length, image.begin() + offset);
  return {};
}

// The image and the block change together or not at all: chunks of a read that broke off
// would pair the card's newer bytes with older ones, and the next write would send the mix.
CardStatus ReadParameterImage(RunState& state, ParameterImage& image) {
  // Another program's chunks or weight records never come between these.
  const link::MailboxLock::Hold hold = state.card.HoldMailbox();
  if (!hold.ok()) return hold.status();
  if (CardStatus result = state.card.ReadHandshake(); !result.ok()) return result;
  return ReadChunks(state.card, image);
}

CardStatus ReadParameterBlock(RunState& state) {
  ParameterImage received{};
  const CardAddress from = AddressInUse(LinkOf(state));
  if (const CardStatus result = ReadParameterImage(state, received); !result.ok()) {
    state.parameterReadFailed = true;
    return result;
  }
  state.image = received;
  state.blockAddress = from;
  WireToMemory(state.image, state.block);
  state.parametersRead = true;
  state.parameterReadFailed = false;
  state.weightUnitFactor = WeightUnitFactor(state.block.weightUnits);
  return {};
}

CardStatus WriteParameterBlock(RunState& state, int tail) {
  const link::MailboxLock::Hold hold = state.card.HoldMailbox();
  if (!hold.ok()) return hold.status();
  ParameterImage work{};
  MemoryToWire(state.block, work);
  const size_t end =
      kParameterImageSize - static_cast<size_t>(std::clamp<int>(tail, 0, kParameterImageSize));
  for (size_t offset = 0; offset < end; offset += kChunkSize) {
    const size_t length = std::min(kChunkSize, end - offset);
    const auto from = work.begin() + offset;
    const auto start = static_cast<uint16_t>(offset);
    if (std::equal(from, from + length, state.image.begin() + offset)) {
      state.card.PassOverStart(start);
      continue;
    }
    CardCommand chunk{.code = command::kWriteParameters,
                      .start = start,
                      .length = static_cast<uint16_t>(length),
                      .rule = AnswerRule::ResultOnly()};
    std::copy_n(from, length, chunk.data.begin());
    if (const CardAnswer answer = state.card.Run(chunk); !answer.Answered()) {
      return answer.status;
    }
    std::copy_n(from, length, state.image.begin() + offset);
  }
  return {};
}

bool ParameterBlockDiffers(const RunState& state) {
  ParameterImage work{};
  MemoryToWire(state.block, work);
  return work != state.image;
}

CardStatus ReadWeightRecord(RunState& state) {
  const CardAnswer answer =
      state.card.Run({.code = command::kReadWeight,
                      .rule = AnswerRule::Exactly(static_cast<uint16_t>(kWeightRecordSize))},
                     kWeightBound);
  if (!answer.Answered()) return answer.status;
  state.weight = DecodeWeightRecord(answer.data);
  return {};
}

std::string VersionText(uint16_t versionWord) {
  char text[32];
  std::snprintf(text, sizeof text, "Version %d.%d", versionWord >> 8, versionWord & 0xFF);
  return text;
}

CardStatus ReadVersion(RunState& state) {
  const CardAnswer answer =
      state.card.Run({.code = command::kReadVersion, .rule = AnswerRule::AtLeast(kVersionBytes)});
  if (!answer.Answered()) return answer.status;
  state.versionWord = answer.Word16(0);
  state.versionText = VersionText(state.versionWord);
  return {};
}

CardStatus SaveWrittenParameters(RunState& state) {
  return state.card.Run({.code = command::kSaveParameters, .rule = AnswerRule::ResultOnly()})
      .status;
}

CardAnswer ReadSerialNumber(RunState& state) {
  return state.card.Run(
      {.code = command::kReadSerialNumber, .rule = AnswerRule::AtLeast(kSerialNumberBytes)});
}

CardAnswer ReadSensorSerial(RunState& state, int index) {
  return state.card.Run(
      {.code = command::kReadSensorSerial, .start = static_cast<uint16_t>(index)});
}

std::string SensorSerialText(const CardAnswer& answer) {
  const auto end = std::ranges::find(answer.data, uint8_t{0});
  return std::string(answer.data.begin(), end);
}

}  // namespace vesmer::module
