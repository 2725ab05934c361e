#include "simserver/settings.h"

#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "sim/card.h"
#include "simserver/df1_line_settings.h"

namespace vesmer::simserver {
namespace {

using Words = std::vector<std::string>;

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> Count(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<int> WholeIn(const std::string& text, int low, int high);

std::string NotANumber(const std::string& text) { return "\"" + text + "\" is not a number"; }
std::string NotACount(const std::string& text) {
  return "\"" + text + "\" is not a whole number of 0 or more";
}

// "on" when the word is missing.
std::optional<bool> Switch(const Words& words, size_t at) {
  if (words.size() <= at || words[at] == "on") return true;
  if (words[at] == "off") return false;
  return std::nullopt;
}
constexpr const char* kNotASwitch = "expected on or off";

std::string Weight(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb) return NotANumber(words[1]);
  card.scale().SetAppliedWeight(*lb);
  return "";
}

std::string Noise(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb || *lb < 0) return "\"" + words[1] + "\" is not a number of 0 or more";
  card.scale().SetNoise(*lb);
  return "";
}

std::string Motion(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> seconds = Number(words[1]);
  if (!seconds || *seconds < 0) return "\"" + words[1] + "\" is not a number of 0 or more";
  const std::optional<double> lb = Number(words[2]);
  if (!lb) return NotANumber(words[2]);
  card.scale().StartMotion(std::chrono::microseconds(std::llround(*seconds * 1e6)), *lb);
  return "";
}

std::string Linearity(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb) return NotANumber(words[1]);
  card.scale().SetLinearityError(*lb);
  return "";
}

// The load sensor named by its number from 1, or why it names none.
std::string SensorIndex(sim::Card& card, const std::string& word, size_t& index) {
  const size_t count = card.scale().sensors().size();
  const std::optional<int> number = WholeIn(word, 1, static_cast<int>(count));
  if (!number) return "\"" + word + "\" is not a load sensor from 1 to " + std::to_string(count);
  index = static_cast<size_t>(*number - 1);
  return "";
}

std::string Corner(sim::Card& card, const sim::RackConfig&, const Words& words) {
  size_t index = 0;
  if (std::string error = SensorIndex(card, words[1], index); !error.empty()) return error;
  const std::optional<double> percent = Number(words[2]);
  if (!percent || *percent <= -100) return "\"" + words[2] + "\" is not a percentage above -100";
  card.scale().sensors()[index].errorPercent = *percent;
  return "";
}

std::string Position(sim::Card& card, const sim::RackConfig&, const Words& words) {
  if (words[1] == "centre") {
    card.scale().PlaceOver(std::nullopt);
    return "";
  }
  size_t index = 0;
  if (std::string error = SensorIndex(card, words[1], index); !error.empty()) {
    return error + " or centre";
  }
  card.scale().PlaceOver(index);
  return "";
}

std::string Silent(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<bool> on = Switch(words, 1);
  if (!on) return kNotASwitch;
  card.faults().silent = *on;
  return "";
}

std::string AnswerDelay(sim::Card& card, const sim::RackConfig& rack, const Words& words) {
  const std::optional<int> ms = Count(words[1]);
  if (!ms) return NotACount(words[1]);
  // Whole scans, rounded up.
  const std::chrono::microseconds period = rack.scanPeriod;
  const std::chrono::microseconds delay = std::chrono::milliseconds(*ms);
  card.SetAnswerDelay(static_cast<int>((delay + period - std::chrono::microseconds(1)) / period));
  return "";
}

std::string CardFault(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<bool> on = Switch(words, 2);
  if (!on) return kNotASwitch;
  const std::string& name = words[1];
  sim::CardFaults& faults = card.faults();
  if (name == "conversion-error") {
    faults.conversionError = *on;
  } else if (name == "converter-failure") {
    faults.converterFailure = *on;
  } else if (name == "excitation-error") {
    faults.excitationError = *on;
  } else {
    return "unknown card fault \"" + name + "\"";
  }
  return "";
}

std::optional<int> WholeIn(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// "CODE VALUE" sets the fault for command CODE, "CODE off" takes it away.
template <typename T>
std::string CommandFault(std::map<uint16_t, T>& faults, const Words& words, int low, int high) {
  const std::optional<int> code = WholeIn(words[1], 0, 65535);
  if (!code) return "\"" + words[1] + "\" is not a command code (0 to 65535)";
  if (words[2] == "off") {
    faults.erase(static_cast<uint16_t>(*code));
    return "";
  }
  const std::optional<int> value = WholeIn(words[2], low, high);
  if (!value) {
    return "\"" + words[2] + "\" is not off or a number from " + std::to_string(low) + " to " +
           std::to_string(high);
  }
  faults[static_cast<uint16_t>(*code)] = static_cast<T>(*value);
  return "";
}

std::string AnswerResult(sim::Card& card, const sim::RackConfig&, const Words& words) {
  return CommandFault(card.faults().forcedResults, words, INT16_MIN, INT16_MAX);
}

std::string AnswerLength(sim::Card& card, const sim::RackConfig&, const Words& words) {
  return CommandFault(card.faults().forcedLengths, words, 0, UINT16_MAX);
}

std::string RefuseSessions(Server& server, const Words& words) {
  const std::optional<bool> on = Switch(words, 1);
  if (!on) return kNotASwitch;
  server.faults().refuseSessions = *on;
  return "";
}

std::string ReplyDelay(Server& server, const Words& words) {
  const std::optional<int> ms = Count(words[1]);
  if (!ms) return NotACount(words[1]);
  server.faults().replyDelay = std::chrono::milliseconds(*ms);
  return "";
}

std::string Late(Server& server, const Words& words) {
  const std::optional<int> ms = Count(words[1]);
  if (!ms) return NotACount(words[1]);
  server.faults().lateNext = std::chrono::milliseconds(*ms);
  return "";
}

std::string LadderDelay(Server& server, const Words& words) {
  const std::optional<int> ms = Count(words[1]);
  if (!ms) return NotACount(words[1]);
  server.rack().SetRemoteLadderDelay(std::chrono::milliseconds(*ms));
  return "";
}

std::string AtOnce(Server& server, const Words& words) {
  const std::optional<bool> on = Switch(words, 1);
  if (!on) return kNotASwitch;
  server.ServeAtOnce(*on);
  return "";
}

std::string Drop(Server& server, const Words&) {
  server.DropConnections();
  return "";
}

std::string DropRequest(Server& server, const Words& words) {
  const std::optional<int> n = Count(words[1]);
  if (!n) return NotACount(words[1]);
  server.faults().dropAtRequest = *n;
  return "";
}

std::string CorruptNext(Server& server, const Words& words) {
  const std::optional<Corruption> how = CorruptionNamed(words[1]);
  if (!how) return "unknown corruption \"" + words[1] + "\"";
  server.faults().corruptNext = how;
  return "";
}

constexpr std::array<Setting, 26> kSettings{{
    {"weight", "LB", 1, 1, true, "load on the scale, in pounds", nullptr, &Weight},
    {"noise", "LB", 1, 1, true, "random load of up to +/- LB at each conversion", nullptr,
     &Noise},
    {"motion", "SECONDS LB", 2, 2, true, "rock the load by +/- LB for SECONDS", nullptr,
     &Motion},
    {"linearity", "LB", 1, 1, true,
     "the scale reads LB too much at the sensors' full capacity, growing with the square of "
     "the load",
     nullptr, &Linearity},
    {"corner", "SENSOR PERCENT", 2, 2, true,
     "load sensor SENSOR (from 1) puts out PERCENT more than its load (a corner error)",
     nullptr, &Corner},
    {"position", "SENSOR|centre", 1, 1, true,
     "the load stands over load sensor SENSOR, which carries 70 % of it, or centred", nullptr,
     &Position},
    {"silent", "[on|off]", 0, 1, true, "the card takes no command and answers nothing",
     nullptr, &Silent},
    {"answer-delay", "MS", 1, 1, true, "the card answers MS after taking a command",
     nullptr, &AnswerDelay},
    {"fault", "NAME [on|off]", 1, 2, true,
     "card fault: conversion-error, converter-failure or excitation-error", nullptr,
     &CardFault},
    {"answer-result", "CODE RESULT|off", 2, 2, true,
     "the card answers command CODE with result code RESULT and no data, carrying nothing out",
     nullptr, &AnswerResult},
    {"answer-length", "CODE LENGTH|off", 2, 2, true,
     "the card answers command CODE with response length LENGTH, its data cut to it", nullptr,
     &AnswerLength},
    {"refuse-sessions", "[on|off]", 0, 1, true, "answer RegisterSession with an error",
     &RefuseSessions},
    {"reply-delay", "MS", 1, 1, true, "hold every PCCC reply back MS", &ReplyDelay},
    {"ladder-delay", "MS", 1, 1, true,
     "the remote ladder carries out each remote request MS after it is written", &LadderDelay},
    {"late", "MS", 1, 1, false, "hold the next PCCC reply back MS more", &Late},
    {"at-once", "[on|off]", 0, 1, true,
     "serve each PCCC message as it comes, not one per scan period (the card's answer delay "
     "still runs on time)",
     &AtOnce},
    {"drop", "", 0, 0, false, "close every client connection now", &Drop},
    {"drop-request", "N", 1, 1, false,
     "the Nth PCCC request from now closes its connection unanswered (0: none)", &DropRequest},
    {"corrupt-next", "KIND", 1, 1, false,
     "spoil the next PCCC reply: tns, requestor, items, cip-status, oversized, short-data or "
     "cut",
     &CorruptNext},
    {"line-silent", "[on|off]", 0, 1, true, "DF1 line: take every byte, answer nothing",
     &LineSilent},
    {"line-nak", "N", 1, 1, true, "DF1 line: refuse the next N commands with NAK", &LineNak},
    {"line-drop-ack", "N", 1, 1, true,
     "DF1 line: lose the ACK of the next N commands, answer them after an ENQ", &LineDropAck},
    {"line-bad-checksum", "N", 1, 1, true,
     "DF1 line: send the next N reply frames with a wrong checksum", &LineBadChecksum},
    {"line-duplicate", "N", 1, 1, true, "DF1 line: send the next N replies twice",
     &LineDuplicate},
    {"line-cut", "N", 1, 1, true,
     "DF1 line: break the next N replies off halfway, then send them whole", &LineCut},
    {"line-noise", "BYTES", 1, 1, true,
     "DF1 line: BYTES of garbage before every reply (0: none)", &LineNoise},
}};

}  // namespace

std::span<const Setting> AllSettings() { return kSettings; }

const Setting* FindSetting(std::string_view name) {
  for (const Setting& setting : kSettings) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

std::string ApplySetting(Server& server, const std::vector<std::string>& given) {
  std::optional<int> slot;
  std::vector<std::string> words = given;
  if (!words.empty() && words[0] == kCardWord) {
    slot = words.size() > 1 ? Count(words[1]) : std::nullopt;
    if (!slot) return "usage: card SLOT COMMAND ...";
    if (!server.rack().HoldsCard(*slot)) return "no card in slot " + words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.empty()) return slot ? "card " + given[1] + " needs a command" : "empty command";
  const Setting* setting = FindSetting(words[0]);
  if (!setting) return "unknown command \"" + words[0] + "\"";
  const size_t arguments = words.size() - 1;
  if (arguments < setting->minArguments || arguments > setting->maxArguments) {
    return "usage: " + std::string(setting->name) + " " + std::string(setting->arguments);
  }
  if (setting->applyToCard == nullptr) {
    if (slot) return std::string(setting->name) + " does not address a card";
    return setting->apply(server, words);
  }
  sim::Rack& rack = server.rack();
  return rack.WithCardIn(slot.value_or(rack.config().cardSlot), [&](sim::Card& card) {
    return setting->applyToCard(card, rack.config(), words);
  });
}

}  // namespace vesmer::simserver
