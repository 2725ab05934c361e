#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/status.h"
#include "sim/card.h"
#include "simserver/server.h"

namespace vesmer::simserver {

// One knob of the running server: a card's load and faults, or the wire's faults. The same
// words work as a console command ("weight 120") and, where `option` is set, as a command-line
// option ("--weight 120"). A card's knob turns the first card's unless the words begin with
// "card SLOT" ("card 5 weight 120").
struct Setting {
  using Apply = platform::Status (*)(Server& server, const std::vector<std::string>& words);
  using ApplyToCard = platform::Status (*)(sim::Card& card, const sim::RackConfig& rack,
                                           const std::vector<std::string>& words);

  std::string_view name;
  std::string_view arguments;  // as the usage text shows them
  size_t minArguments;
  size_t maxArguments;
  bool option;
  std::string_view help;
  // One of the two is set; each is refused with the reason the console answers.
  Apply apply;
  ApplyToCard applyToCard = nullptr;
};

// The word that picks the card of a card's knob.
inline constexpr std::string_view kCardWord = "card";

std::span<const Setting> AllSettings();
const Setting* FindSetting(std::string_view name);

// Carries out one setting, words[0] naming it, after "card SLOT" when they begin so. Runs on the
// server's thread.
platform::Status ApplySetting(Server& server, const std::vector<std::string>& words);

// A setting's refusal, with the reason the console answers.
platform::Status SettingRefused(std::string reason);

// A whole number of 0 or more, else a refusal that names the word.
platform::Result<int> CountIn(const std::string& word);
// words[at] as "on" or "off", "on" when it is missing; else a refusal.
platform::Result<bool> SwitchIn(const std::vector<std::string>& words, size_t at);

}  // namespace vesmer::simserver
