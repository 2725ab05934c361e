#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "sim/module_mailbox.h"

namespace vesmer::sim {

struct CardState;

// A command as the card reads it from its command block.
struct CardCommand {
  static constexpr size_t kDataBytes = 32;

  uint16_t handshake = 0;
  uint16_t code = 0;
  uint16_t start = 0;
  uint16_t length = 0;
  std::array<uint8_t, kDataBytes> data{};

  static CardCommand FromBlock(const std::array<uint16_t, ModuleMailbox::kWords>& block);
};

// The card's answer: its result code and response data (at most 32 bytes), whose size is the
// response length unless a faulty card says another one.
struct CardAnswer {
  int16_t result = 0;
  std::vector<uint8_t> data;
  std::optional<uint16_t> length = std::nullopt;
};

using CommandHandler = std::function<CardAnswer(CardState&, const CardCommand&)>;
using CommandTable = std::map<uint16_t, CommandHandler>;

// Result codes of the card.
namespace result {
inline constexpr int16_t kOk = 0;
inline constexpr int16_t kNotEnabled = -1;
inline constexpr int16_t kBadArgument = -2;  // start, length or data out of range, or out of order
inline constexpr int16_t kOutOfZeroTolerance = -3;
inline constexpr int16_t kNoY4Sensor = -6;
inline constexpr int16_t kUnequalCapacities = -7;
inline constexpr int16_t kNotEnoughCounts = -8;
inline constexpr int16_t kUnknownCommand = -9;
inline constexpr int16_t kConverterFailed = 2;  // command 109: the measurement set is not valid
inline constexpr int16_t kMotion = 0x40;
}  // namespace result

}  // namespace vesmer::sim
