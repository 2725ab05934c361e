#include "simdriver/simulated_drivers.h"

#include <utility>

#include "settings/config_location.h"

namespace vesmer::simdriver {

SimulatedDrivers SetUpDriversFrom(const drivers::DriversConfig& config, platform::Clock& clock,
                              SimulatorOptions simulator) {
  if (!simulator.rack) simulator.rack = std::make_shared<sim::Rack>();
  auto transport =
      std::make_unique<SimulatorTransport>(std::move(simulator.rack), clock, simulator.delivery);
  SimulatorTransport* const added = transport.get();
  drivers::DriverSetup setup = drivers::SetUpDriversFrom(config, clock, std::move(transport));
  return SimulatedDrivers{std::move(setup), added};
}

SimulatedDrivers SetUpDrivers(const std::vector<settings::IniSection>& sections,
                              platform::Clock& clock, SimulatorOptions simulator) {
  return SetUpDriversFrom(drivers::DriversConfig(sections), clock, std::move(simulator));
}

SimulatedDrivers SetUpConfiguredDrivers(platform::Clock& clock, SimulatorOptions simulator) {
  return SetUpDriversFrom(drivers::ReadDriversConfig(settings::DriversFilePath()), clock,
                      std::move(simulator));
}

}  // namespace vesmer::simdriver
