#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/main_window_services.h"
#include "platform/clock.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"

namespace vesmer::testing {

// What a main window needs to run over the in-process virtual rack on the test clock, in a
// settings folder of its own.
class RackWindowServices {
 public:
  app::MainWindowServices Make() {
    app::MainWindowServices services(clock);
    services.setUpDrivers = [this](platform::Clock& c) {
      simdriver::SimulatedDrivers setup =
          simdriver::SetUpDrivers({}, c, {rack, simdriver::SimulatorTransport::Delivery::kInline});
      simulator = setup.simulator;
      return setup;
    };
    services.settingsPath = dir.filePath("Talvo.ini").toStdString();
    services.placementFile = dir.filePath("windows.ini");
    services.stationAddressPath = dir.filePath("dtsa.txt").toStdString();
    return services;
  }

  QTemporaryDir dir;
  platform::ManualClock clock;
  std::shared_ptr<sim::Rack> rack = std::make_shared<sim::Rack>();
  simdriver::SimulatorTransport* simulator = nullptr;
};

}  // namespace vesmer::testing
