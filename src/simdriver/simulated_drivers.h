#pragma once

#include <memory>
#include <vector>

#include "drivers/driver_setup.h"
#include "platform/clock.h"
#include "settings/ini_sections.h"
#include "sim/rack.h"
#include "simdriver/simulator_transport.h"

namespace vesmer::simdriver {

struct SimulatorOptions {
  std::shared_ptr<sim::Rack> rack;  // none: a rack with the default configuration
  SimulatorTransport::Delivery delivery = SimulatorTransport::Delivery::kDriverThread;
};

// The configured drivers with the built-in simulator added last, as the programs start them.
struct SimulatedDrivers : drivers::DriverSetup {
  SimulatorTransport* simulator = nullptr;  // owned by the library, or parked
};

// The simulator's time runs on `clock`, which must outlive the library.
SimulatedDrivers SetUpDriversFrom(const drivers::DriversConfig& config, platform::Clock& clock,
                              SimulatorOptions simulator = {});
SimulatedDrivers SetUpDrivers(const std::vector<settings::IniSection>& sections,
                              platform::Clock& clock, SimulatorOptions simulator = {});

// SetUpDrivers over the drivers.ini of the configuration folder.
SimulatedDrivers SetUpConfiguredDrivers(platform::Clock& clock, SimulatorOptions simulator = {});

}  // namespace vesmer::simdriver
