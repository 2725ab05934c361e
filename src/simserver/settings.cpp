#include "simserver/settings.h"

#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/result.h"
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
std::string NotANumberOf0OrMore(const std::string& text) {
  return "\"" + text + "\" is not a number of 0 or more";
}

platform::Status Weight(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb) return SettingRefused(NotANumber(words[1]));
  card.scale().SetAppliedWeight(*lb);
  return {};
}

platform::Status Noise(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb || *lb < 0) return SettingRefused(NotANumberOf0OrMore(words[1]));
  card.scale().SetNoise(*lb);
  return {};
}

platform::Status Motion(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> seconds = Number(words[1]);
  if (!seconds || *seconds < 0) {
    return SettingRefused(NotANumberOf0OrMore(words[1]));
  }
  const std::optional<double> lb = Number(words[2]);
  if (!lb) return SettingRefused(NotANumber(words[2]));
  card.scale().StartMotion(std::chrono::microseconds(std::llround(*seconds * 1e6)), *lb);
  return {};
}

platform::Status Linearity(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const std::optional<double> lb = Number(words[1]);
  if (!lb) return SettingRefused(NotANumber(words[1]));
  card.scale().SetLinearityError(*lb);
  return {};
}

// The load sensor named by its number from 1, or why it names none.
platform::Result<size_t> SensorIndex(sim::Card& card, const std::string& word) {
  const size_t count = card.scale().sensors().size();
  const std::optional<int> number = WholeIn(word, 1, static_cast<int>(count));
  if (!number) {
    return SettingRefused("\"" + word + "\" is not a load sensor from 1 to " +
                          std::to_string(count));
  }
  return static_cast<size_t>(*number - 1);
}

platform::Status Corner(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const platform::Result<size_t> index = SensorIndex(card, words[1]);
  if (!index.ok()) return index.status();
  const std::optional<double> percent = Number(words[2]);
  if (!percent || *percent <= -100) {
    return SettingRefused("\"" + words[2] + "\" is not a percentage above -100");
  }
  card.scale().sensors()[index.value()].errorPercent = *percent;
  return {};
}

platform::Status Position(sim::Card& card, const sim::RackConfig&, const Words& words) {
  if (words[1] == "centre") {
    card.scale().PlaceOver(std::nullopt);
    return {};
  }
  const platform::Result<size_t> index = SensorIndex(card, words[1]);
  if (!index.ok()) return SettingRefused(index.status().text() + " or centre");
  card.scale().PlaceOver(index.value());
  return {};
}

platform::Status Silent(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const platform::Result<bool> on = SwitchIn(words, 1);
  if (!on.ok()) return on.status();
  card.faults().silent = on.value();
  return {};
}

platform::Status AnswerDelay(sim::Card& card, const sim::RackConfig& rack, const Words& words) {
  const platform::Result<int> ms = CountIn(words[1]);
  if (!ms.ok()) return ms.status();
  // Whole scans, rounded up.
  const std::chrono::microseconds period = rack.scanPeriod;
  const std::chrono::microseconds delay = std::chrono::milliseconds(ms.value());
  card.SetAnswerDelay(static_cast<int>((delay + period - std::chrono::microseconds(1)) / period));
  return {};
}

platform::Status CardFault(sim::Card& card, const sim::RackConfig&, const Words& words) {
  const platform::Result<bool> on = SwitchIn(words, 2);
  if (!on.ok()) return on.status();
  const std::string& name = words[1];
  sim::CardFaults& faults = card.faults();
  if (name == "conversion-error") {
    faults.conversionError = on.value();
  } else if (name == "converter-failure") {
    faults.converterFailure = on.value();
  } else if (name == "excitation-error") {
    faults.excitationError = on.value();
  } else {
    return SettingRefused("unknown card fault \"" + name + "\"");
  }
  return {};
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
platform::Status CommandFault(std::map<uint16_t, T>& faults, const Words& words, int low,
                              int high) {
  const std::optional<int> code = WholeIn(words[1], 0, 65535);
  if (!code) return SettingRefused("\"" + words[1] + "\" is not a command code (0 to 65535)");
  if (words[2] == "off") {
    faults.erase(static_cast<uint16_t>(*code));
    return {};
  }
  const std::optional<int> value = WholeIn(words[2], low, high);
  if (!value) {
    return SettingRefused("\"" + words[2] + "\" is not off or a number from " +
                          std::to_string(low) + " to " + std::to_string(high));
  }
  faults[static_cast<uint16_t>(*code)] = static_cast<T>(*value);
  return {};
}

platform::Status AnswerResult(sim::Card& card, const sim::RackConfig&, const Words& words) {
  return CommandFault(card.faults().forcedResults, words, INT16_MIN, INT16_MAX);
}

platform::Status AnswerLength(sim::Card& card, const sim::RackConfig&, const Words& words) {
  return CommandFault(card.faults().forcedLengths, words, 0, UINT16_MAX);
}

platform::Status RefuseSessions(Server& server, const Words& words) {
  const platform::Result<bool> on = SwitchIn(words, 1);
  if (!on.ok()) return on.status();
  server.faults().refuseSessions = on.value();
  return {};
}

platform::Status ReplyDelay(Server& server, const Words& words) {
  const platform::Result<int> ms = CountIn(words[1]);
  if (!ms.ok()) return ms.status();
  server.faults().replyDelay = std::chrono::milliseconds(ms.value());
  return {};
}

platform::Status Late(Server& server, const Words& words) {
  const platform::Result<int> ms = CountIn(words[1]);
  if (!ms.ok()) return ms.status();
  server.faults().lateNext = std::chrono::milliseconds(ms.value());
  return {};
}

platform::Status LadderDelay(Server& server, const Words& words) {
  const platform::Result<int> ms = CountIn(words[1]);
  if (!ms.ok()) return ms.status();
  server.rack().SetRemoteLadderDelay(std::chrono::milliseconds(ms.value()));
  return {};
}

platform::Status AtOnce(Server& server, const Words& words) {
  const platform::Result<bool> on = SwitchIn(words, 1);
  if (!on.ok()) return on.status();
  server.ServeAtOnce(on.value());
  return {};
}

platform::Status Drop(Server& server, const Words&) {
  server.DropConnections();
  return {};
}

platform::Status DropRequest(Server& server, const Words& words) {
  const platform::Result<int> n = CountIn(words[1]);
  if (!n.ok()) return n.status();
  server.faults().dropAtRequest = n.value();
  return {};
}

platform::Status CorruptNext(Server& server, const Words& words) {
  const std::optional<Corruption> how = CorruptionNamed(words[1]);
  if (!how) return SettingRefused("unknown corruption \"" + words[1] + "\"");
  server.faults().corruptNext = how;
  return {};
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

platform::Status SettingRefused(std::string reason) {
  return {platform::Layer::kSettings, 0, std::move(reason)};
}

platform::Result<int> CountIn(const std::string& word) {
  const std::optional<int> count = Count(word);
  if (!count) return SettingRefused("\"" + word + "\" is not a whole number of 0 or more");
  return *count;
}

platform::Result<bool> SwitchIn(const std::vector<std::string>& words, size_t at) {
  if (words.size() <= at || words[at] == "on") return true;
  if (words[at] == "off") return false;
  return SettingRefused("expected on or off");
}

std::span<const Setting> AllSettings() { return kSettings; }

const Setting* FindSetting(std::string_view name) {
  for (const Setting& setting : kSettings) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

platform::Status ApplySetting(Server& server, const std::vector<std::string>& given) {
  std::optional<int> slot;
  std::vector<std::string> words = given;
  if (!words.empty() && words[0] == kCardWord) {
    slot = words.size() > 1 ? Count(words[1]) : std::nullopt;
    if (!slot) return SettingRefused("usage: card SLOT COMMAND ...");
    if (!server.rack().HoldsCard(*slot)) return SettingRefused("no card in slot " + words[1]);
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.empty()) {
    return SettingRefused(slot ? "card " + given[1] + " needs a command" : "empty command");
  }
  const Setting* setting = FindSetting(words[0]);
  if (!setting) return SettingRefused("unknown command \"" + words[0] + "\"");
  const size_t arguments = words.size() - 1;
  if (arguments < setting->minArguments || arguments > setting->maxArguments) {
    return SettingRefused("usage: " + std::string(setting->name) + " " +
                          std::string(setting->arguments));
  }
  if (setting->applyToCard == nullptr) {
    if (slot) return SettingRefused(std::string(setting->name) + " does not address a card");
    return setting->apply(server, words);
  }
  sim::Rack& rack = server.rack();
  return rack.WithCardIn(slot.value_or(rack.config().cardSlot), [&](sim::Card& card) {
    return setting->applyToCard(card, rack.config(), words);
  });
}

}  // namespace vesmer::simserver
