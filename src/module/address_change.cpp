#include "module/address_change.h"

namespace vesmer::module {

void AddressChanged(RunState& state) {
  state.parametersRead = false;
  state.versionRead = false;
  state.addressListeners.Tell();
}

bool ChangeConnection(RunState& state, const std::function<void()>& change) {
  const settings::ConnectionSettings settings = state.settings();
  const settings::AddressRecord destination = state.destination();
  change();
  const bool changed = state.settings() != settings || state.destination() != destination;
  if (changed) AddressChanged(state);
  return changed;
}

}  // namespace vesmer::module
