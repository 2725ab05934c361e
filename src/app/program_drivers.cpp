#include "app/program_drivers.h"

#include <utility>

#include "simdriver/simulated_drivers.h"

namespace vesmer::app {

drivers::DriverSetup SetUpProgramDrivers(platform::Clock& clock, std::shared_ptr<sim::Rack> rack) {
  return simdriver::SetUpConfiguredDrivers(clock, {std::move(rack)});
}

}  // namespace vesmer::app
