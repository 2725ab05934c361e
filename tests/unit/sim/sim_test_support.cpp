#include "sim_test_support.h"

#include <algorithm>
#include <bit>

namespace vesmer::sim::test {

Bytes Field(uint32_t value) {
  if (value < 0xFF) return {static_cast<uint8_t>(value)};
  return Escaped(static_cast<uint16_t>(value));
}

Bytes Escaped(uint16_t value) {
  return {0xFF, static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
}

Bytes Packet(uint8_t function, std::initializer_list<Bytes> parts, uint16_t tns) {
  Bytes packet{0x0F, 0x00, static_cast<uint8_t>(tns & 0xFF), static_cast<uint8_t>(tns >> 8),
               function};
  for (const Bytes& part : parts) packet.insert(packet.end(), part.begin(), part.end());
  return packet;
}

Bytes TypedRead(uint8_t byteSize, uint32_t file, uint8_t fileType, uint32_t element,
                uint32_t subElement) {
  return Packet(0xA2, {{byteSize}, Field(file), {fileType}, Field(element), Field(subElement)});
}

Bytes TypedWrite(uint32_t file, uint8_t fileType, uint32_t element, uint32_t subElement,
                 std::span<const uint16_t> words) {
  Bytes data;
  for (uint16_t word : words) {
    data.push_back(static_cast<uint8_t>(word & 0xFF));
    data.push_back(static_cast<uint8_t>(word >> 8));
  }
  return Packet(0xAA, {{static_cast<uint8_t>(data.size())},
                       Field(file),
                       {fileType},
                       Field(element),
                       Field(subElement),
                       data});
}

std::vector<uint16_t> ReplyWords(const Bytes& reply, size_t offset) {
  std::vector<uint16_t> words;
  for (size_t i = offset; i + 1 < reply.size(); i += 2) {
    words.push_back(static_cast<uint16_t>(reply[i] | (reply[i + 1] << 8)));
  }
  return words;
}

int16_t Answer::Word(size_t index) const {
  return static_cast<int16_t>(data[2 * index] | (data[2 * index + 1] << 8));
}

int32_t Answer::Int32(size_t offset) const {
  const uint32_t high = static_cast<uint16_t>(Word(offset / 2));
  const uint32_t low = static_cast<uint16_t>(Word(offset / 2 + 1));
  return static_cast<int32_t>((high << 16) | low);
}

float Answer::Float(size_t offset) const { return std::bit_cast<float>(Int32(offset)); }

Block CommandBlock(uint16_t handshake, const Command& command) {
  Block block{};
  block[0] = handshake;
  block[1] = command.code;
  block[3] = command.start;
  block[4] = command.length;
  for (size_t i = 0; i < command.data.size(); ++i) {
    block[5 + i / 2] |= static_cast<uint16_t>(command.data[i] << (i % 2 == 0 ? 0 : 8));
  }
  return block;
}

Answer AnswerOf(const Block& response) {
  Answer answer;
  answer.result = static_cast<int16_t>(response[2]);
  answer.length = response[4];
  for (size_t i = 5; i < response.size(); ++i) {
    answer.data.push_back(static_cast<uint8_t>(response[i] & 0xFF));
    answer.data.push_back(static_cast<uint8_t>(response[i] >> 8));
  }
  return answer;
}

Block CardClient::ReadResponse() {
  const Bytes reply = rack_.Execute(TypedRead(42, 9, 0xC0, static_cast<uint32_t>(slot_), 0));
  EXPECT_EQ(reply.size(), 4u + 42u);
  EXPECT_EQ(reply[1], 0);
  Block block{};
  const std::vector<uint16_t> words = ReplyWords(reply);
  std::copy_n(words.begin(), std::min(words.size(), block.size()), block.begin());
  return block;
}

void CardClient::WriteCommand(const Block& block) {
  const Bytes reply = rack_.Execute(TypedWrite(8, 0xC0, static_cast<uint32_t>(slot_), 0, block));
  EXPECT_EQ(reply, (Bytes{0x4F, 0x00, reply[2], reply[3]}));
}

std::optional<Answer> CardClient::Run(const Command& command, int maxScans) {
  const uint16_t handshake = ReadResponse()[0];
  WriteCommand(CommandBlock(handshake, command));
  for (int scan = 0; scan < maxScans; ++scan) {
    rack_.RunScans(1);
    const Block response = ReadResponse();
    if (response[0] != handshake) return AnswerOf(response);
  }
  return std::nullopt;
}

WeightAnswer WeightOf(const Answer& answer) {
  return WeightAnswer{answer.Float(0),
                      answer.Float(4),
                      answer.Float(8),
                      answer.Float(12),
                      static_cast<uint16_t>(answer.Word(8)),
                      answer.Int32(18),
                      static_cast<uint16_t>(answer.Word(11))};
}

Answer CardTest::Run(const Command& command) {
  std::optional<Answer> answer = client_.Run(command);
  if (answer) return *answer;
  ADD_FAILURE() << "command " << command.code << " was not answered";
  return AnswerOf(Block{});
}

void CardTest::Load(double lb) {
  OnCard([lb](Card& card) { card.scale().SetAppliedWeight(lb); });
  rack_.RunScans(3);
}

Bytes Int32Bytes(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>((v >> 16) & 0xFF), static_cast<uint8_t>(v >> 24),
          static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF)};
}

Bytes FloatBytes(float value) { return Int32Bytes(std::bit_cast<int32_t>(value)); }

}  // namespace vesmer::sim::test
