#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "sim/card.h"
#include "sim/card_command.h"
#include "sim/card_commands.h"
#include "sim/rack.h"

namespace vesmer::test_support {

// Stands in front of the virtual card's command handlers: every command the card takes (or
// every one of `codes`) is recorded with its arguments and what the test notes at that moment
// (a page's message, a dialog's prompt), then answered as the card would, answered otherwise,
// or met with silence.
template <typename Note>
class CardTraffic {
 public:
  using Handler = std::function<sim::CardAnswer(sim::CardState&, const sim::CardCommand&)>;
  struct Taken {
    uint16_t code;
    uint16_t start;
    uint16_t length;
    std::array<uint8_t, sim::CardCommand::kDataBytes> data;
    Note message;
  };

  // No `codes`: every command of the card. No `slot`: the rack's first card.
  explicit CardTraffic(sim::Rack& rack, std::function<Note()> note = {},
                       const std::vector<uint16_t>& codes = {},
                       std::optional<int> slot = std::nullopt)
      : rack_(rack),
        slot_(slot.value_or(rack.config().cardSlot)),
        shared_(std::make_shared<Shared>()) {
    shared_->note = std::move(note);
    const sim::CommandTable builtIn = sim::BuiltInCommands();
    for (const auto& [code, original] : builtIn) {
      if (!codes.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) continue;
      rack_.WithCardIn(slot_, [&, code = code, original = original](sim::Card& card) {
        card.SetHandler(code, [shared = shared_, original](sim::CardState& state,
                                                           const sim::CardCommand& command) {
          return shared->Take(state, command, original);
        });
      });
    }
  }

  void SetNoteSource(std::function<Note()> note) { shared_->note = std::move(note); }
  // Commands `code` are answered by `handler` instead of the card.
  void Answer(uint16_t code, Handler handler) { shared_->overrides[code] = std::move(handler); }
  // Commands `code` are answered with `result` and nothing else done.
  void Force(uint16_t code, int16_t result) {
    Answer(code, [result](sim::CardState&, const sim::CardCommand&) {
      return sim::CardAnswer{result, {}};
    });
  }
  // The card takes the next command `code` (at `start`, when given) and answers neither it nor
  // anything after it until it speaks again. `carriedOut`: the command is still carried out,
  // its answer held back.
  void SilenceAt(uint16_t code, std::optional<uint16_t> start = std::nullopt,
                 bool carriedOut = false) {
    shared_->silentCode = code;
    shared_->silentStart = start;
    shared_->silentCarriedOut = carriedOut;
  }
  void Speak() {
    shared_->silentCode = 0;
    rack_.WithCardIn(slot_, [](sim::Card& card) { card.faults().silent = false; });
  }

  const std::vector<Taken>& taken() const { return shared_->taken; }
  void Clear() { shared_->taken.clear(); }
  std::vector<uint16_t> Codes() const {
    std::vector<uint16_t> codes;
    for (const Taken& t : shared_->taken) codes.push_back(t.code);
    return codes;
  }
  int Count(uint16_t code) const {
    int count = 0;
    for (const Taken& t : shared_->taken) count += t.code == code;
    return count;
  }

 private:
  // Outlives this object: the card keeps the handlers.
  struct Shared {
    std::vector<Taken> taken;
    std::function<Note()> note;
    std::map<uint16_t, Handler> overrides;
    uint16_t silentCode = 0;
    std::optional<uint16_t> silentStart;
    bool silentCarriedOut = false;

    sim::CardAnswer Take(sim::CardState& state, const sim::CardCommand& command,
                         const Handler& original) {
      taken.push_back(
          {command.code, command.start, command.length, command.data, note ? note() : Note()});
      if (command.code == silentCode && (!silentStart || *silentStart == command.start)) {
        state.faults.silent = true;
        return silentCarriedOut ? original(state, command) : sim::CardAnswer{};
      }
      if (auto it = overrides.find(command.code); it != overrides.end()) {
        return it->second(state, command);
      }
      return original(state, command);
    }
  };

  sim::Rack& rack_;
  int slot_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace vesmer::test_support
