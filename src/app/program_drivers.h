#pragma once

#include <memory>

#include "drivers/driver_setup.h"
#include "platform/clock.h"

namespace vesmer::sim {
class Rack;
}

namespace vesmer::app {

// The drivers of drivers.ini and, always last, the built-in simulator on `rack` (a rack of the
// default configuration when none is given).
drivers::DriverSetup SetUpProgramDrivers(platform::Clock& clock,
                                        std::shared_ptr<sim::Rack> rack = nullptr);

}  // namespace vesmer::app
