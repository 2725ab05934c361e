#pragma once

#include <functional>

#include "module/run_state.h"

namespace vesmer::module {

// The one rule for a change of where commands go (slot, station, driver, the integer-file and
// remote choices, file, starting word, the station-address file, the driver table): what the
// run holds of the card came from the card addressed before. Both read flags are cleared at
// once, so that every page reads the card now addressed before it shows or writes anything,
// and the listeners hear of it.
void AddressChanged(RunState& state);

// Runs `change`, a change of the connection settings or of the destination record, and takes
// it as AddressChanged when it changed either. Returns whether it did. Settings that reach the
// link only when the record is rebuilt (station, driver) count as soon as they change.
bool ChangeConnection(RunState& state, const std::function<void()>& change);

}  // namespace vesmer::module
