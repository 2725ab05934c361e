#pragma once

#include <functional>
#include <optional>

#include "module/card.h"
#include "module/run_state.h"

namespace vesmer::module {

inline constexpr int kFirstSearchedSlot = 1;
inline constexpr int kLastSearchedSlot = 30;
// A module that answers its module-file reads but never takes the command is not the card; a
// short bound keeps a search through a full rack to minutes at the worst.
inline constexpr int kSlotProbeBoundSeconds = 3;

// What one slot said over module-file frames.
struct SlotProbe {
  // A check that never ran counts as failed.
  CardStatus responseBlock{platform::Layer::kCard, 0, "not tried"};
  // The version command, tried only after the read succeeded.
  CardStatus version{platform::Layer::kCard, 0, "not tried"};
  uint16_t versionWord = 0;

  bool CardAnswered() const { return responseBlock.ok() && version.ok(); }
};

// Runs `fn` with the commands going to the module in `slot` over module-file frames, whatever
// the settings choose; the connection settings are put back afterwards.
template <typename Fn>
auto OverModuleFiles(RunState& state, int slot, Fn&& fn) {
  const settings::ConnectionSettings configured = state.settings();
  state.settings().Slot = slot;
  state.settings().USEN7 = 0;
  state.settings().RemoteUnit = 0;
  struct PutBack {
    RunState& state;
    const settings::ConnectionSettings& configured;
    ~PutBack() { state.settings() = configured; }
  } putBack{state, configured};
  return fn();
}

// Reads the response block of the module in `slot` and sends it the version command, over
// module-file frames whatever the settings choose. The connection settings are left as they
// were; the run's version and read flags are not touched.
SlotProbe ProbeSlot(RunState& state, int slot);

// The first slot from 1 to 30, `skip` left out, where the card answers. `trying`, when given,
// hears of each slot before it is tried.
std::optional<int> FindCardSlot(RunState& state, std::optional<int> skip = std::nullopt,
                                const std::function<void(int slot)>& trying = {});

}  // namespace vesmer::module
