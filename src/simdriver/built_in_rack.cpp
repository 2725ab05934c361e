#include "simdriver/built_in_rack.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "sim/processor.h"

namespace vesmer::simdriver {

namespace {

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || last != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

platform::Status Refused(std::string text) {
  return {platform::Layer::kSettings, 0, std::move(text)};
}

platform::Status TakeScaleErrors(const std::string& linearity, const std::string& corners,
                                 sim::RackConfig& config) {
  if (!linearity.empty()) {
    const std::optional<double> lb = Number(linearity);
    if (!lb) {
      return Refused(std::string(kSimLinearityVariable) + "=" + linearity +
                     ": not a number of pounds");
    }
    config.linearityLb = *lb;
  }
  for (size_t begin = 0; !corners.empty() && begin <= corners.size();) {
    const size_t end = std::min(corners.find(',', begin), corners.size());
    const std::string word = corners.substr(begin, end - begin);
    const std::optional<double> percent = Number(word);
    if (!percent || *percent <= -100) {
      return Refused(std::string(kSimCornersVariable) + "=" + corners + ": \"" + word +
                     "\" is not a percentage above -100");
    }
    config.cornerPercent.push_back(*percent);
    begin = end + 1;
  }
  return {};
}

}  // namespace

BuiltInRack BuiltInRackFrom(const std::string& cards, const std::string& linearity,
                            const std::string& corners) {
  sim::RackConfig config;
  if (platform::Status taken = TakeScaleErrors(linearity, corners, config); !taken.ok()) {
    return taken;
  }
  if (cards.empty()) return config;
  std::vector<int> slots;
  for (size_t begin = 0; begin <= cards.size();) {
    const size_t end = std::min(cards.find(',', begin), cards.size());
    const std::string word = cards.substr(begin, end - begin);
    int slot = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), slot);
    const std::string named = std::string(kSimCardsVariable) + "=" + cards + ": ";
    if (error != std::errc{} || last != word.data() + word.size() ||
        slot < sim::Processor::kFirstIoSlot || slot > sim::Processor::kLastSlot) {
      return Refused(named + "\"" + word + "\" is not a slot from 1 to 30");
    }
    if (std::find(slots.begin(), slots.end(), slot) != slots.end()) {
      return Refused(named + "two cards in slot " + word);
    }
    slots.push_back(slot);
    begin = end + 1;
  }
  config.cardSlot = slots.front();
  config.moreCardSlots.assign(slots.begin() + 1, slots.end());
  return config;
}

BuiltInRack BuiltInRackFromEnvironment() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  return BuiltInRackFrom(variable(kSimCardsVariable), variable(kSimLinearityVariable),
                         variable(kSimCornersVariable));
}

}  // namespace vesmer::simdriver
