#pragma once

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "settings/settings_file.h"
#include "sim/rack.h"
#include "simdriver/simulated_drivers.h"
#include "ui/page_context.h"

namespace vesmer::ui::testing {

// The run-wide state of the desktop tool over the in-process virtual rack, on a test clock:
// a fresh configuration folder, Timer1 advancing the tick clock, Timer2 (disabled) calling
// `timer2Handler`, start-up and first contact done.
class UiFixture {
 public:
  explicit UiFixture(sim::RackConfig rackConfig = {});
  ~UiFixture();

  // Writes `text` to Talvo.ini in the fixture's configuration folder.
  void WriteSettingsFile(const std::string& text);
  std::string ConfigPath(const std::string& name) const;

  sim::Rack& rack() { return *rack_; }
  simdriver::SimulatorTransport& simulator() { return *drivers.simulator; }

  QTemporaryDir configDir;
  platform::ManualClock clock;
  platform::TimerQueue timers{clock};
  std::shared_ptr<sim::Rack> rack_;
  simdriver::SimulatedDrivers drivers;
  std::unique_ptr<settings::SettingsFile> settingsFile;
  std::unique_ptr<module::RunState> state;
  std::function<void()> timer2Handler = [] {};
  std::unique_ptr<PageContext> context;
  std::string firstContact;
};

}  // namespace vesmer::ui::testing
