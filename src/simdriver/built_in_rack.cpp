#include "simdriver/built_in_rack.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "sim/processor.h"

namespace vesmer::simdriver {

BuiltInRack BuiltInRackFrom(const std::string& cards) {
  sim::RackConfig config;
  if (cards.empty()) return {config, ""};
  std::vector<int> slots;
  for (size_t begin = 0; begin <= cards.size();) {
    const size_t end = std::min(cards.find(',', begin), cards.size());
    const std::string word = cards.substr(begin, end - begin);
    int slot = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), slot);
    const std::string named = std::string(kSimCardsVariable) + "=" + cards + ": ";
    if (error != std::errc{} || last != word.data() + word.size() ||
        slot < sim::Processor::kFirstIoSlot || slot > sim::Processor::kLastSlot) {
      return {std::nullopt, named + "\"" + word + "\" is not a slot from 1 to 30"};
    }
    if (std::find(slots.begin(), slots.end(), slot) != slots.end()) {
      return {std::nullopt, named + "two cards in slot " + word};
    }
    slots.push_back(slot);
    begin = end + 1;
  }
  config.cardSlot = slots.front();
  config.moreCardSlots.assign(slots.begin() + 1, slots.end());
  return {config, ""};
}

BuiltInRack BuiltInRackFromEnvironment() {
  const char* cards = std::getenv(kSimCardsVariable);
  return BuiltInRackFrom(cards != nullptr ? cards : "");
}

}  // namespace vesmer::simdriver
