#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "sim/card.h"
#include "sim/rack.h"

namespace vesmer::sim::test {

using Bytes = std::vector<uint8_t>;

// One address field: a byte, or the escape form for 255 and above.
Bytes Field(uint32_t value);
// The escape form whatever the value.
Bytes Escaped(uint16_t value);

// A PCCC command packet: CMD 0x0F, STS 0, TNS, the function code, then `parts` in order.
Bytes Packet(uint8_t function, std::initializer_list<Bytes> parts, uint16_t tns = 0x0102);
Bytes TypedRead(uint8_t byteSize, uint32_t file, uint8_t fileType, uint32_t element,
                uint32_t subElement);
Bytes TypedWrite(uint32_t file, uint8_t fileType, uint32_t element, uint32_t subElement,
                 std::span<const uint16_t> words);

// The little-endian words of a reply's data, which starts at `offset`.
std::vector<uint16_t> ReplyWords(const Bytes& reply, size_t offset = 4);

using Block = std::array<uint16_t, ModuleMailbox::kWords>;

struct Command {
  Command(uint16_t code, uint16_t start = 0, uint16_t length = 0, Bytes data = {})
      : code(code), start(start), length(length), data(std::move(data)) {}

  uint16_t code = 0;
  uint16_t start = 0;
  uint16_t length = 0;
  Bytes data;
};

struct Answer {
  int16_t result = 0;
  uint16_t length = 0;
  Bytes data;  // all 32 bytes of response data

  int16_t Word(size_t index) const;
  int32_t Int32(size_t offset) const;
  float Float(size_t offset) const;
};

Block CommandBlock(uint16_t handshake, const Command& command);
Answer AnswerOf(const Block& response);

// Talks to the card in `slot` (none: the first card) through module files 8 and 9 of the
// rack's processor, as the program's module-file frames do.
class CardClient {
 public:
  explicit CardClient(Rack& rack, std::optional<int> slot = std::nullopt)
      : rack_(rack), slot_(slot.value_or(rack.config().cardSlot)) {}

  Block ReadResponse();
  void WriteCommand(const Block& block);

  // Reads the handshake word, writes the command with it and runs scans until the answer's
  // handshake word differs; nothing when the card has not answered within `maxScans`.
  std::optional<Answer> Run(const Command& command, int maxScans = 20);

 private:
  Rack& rack_;
  int slot_;
};

struct WeightAnswer {
  float net, gross, rateOfChange, excitationCurrent;
  uint16_t status;
  int32_t signalCount;
  uint16_t relays;
};
WeightAnswer WeightOf(const Answer& answer);

// A default rack with a client on the card; the card's state is reached under the rack's lock.
class CardTest : public ::testing::Test {
 protected:
  // Runs a command that must be answered.
  Answer Run(const Command& command);
  WeightAnswer ReadWeight() { return WeightOf(Run({107})); }

  template <typename Fn>
  auto OnCard(Fn&& fn) {
    return rack_.WithCard(std::forward<Fn>(fn));
  }
  // Puts `lb` on the scale and lets the reading settle.
  void Load(double lb);
  ParameterImage Image() {
    return OnCard([](Card& card) { return card.image(); });
  }

  Rack rack_;
  CardClient client_{rack_};
};

// Bytes of 32-bit values as the card exchanges them: high word first.
Bytes Int32Bytes(int32_t value);
Bytes FloatBytes(float value);

}  // namespace vesmer::sim::test
