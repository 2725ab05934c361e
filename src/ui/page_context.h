#pragma once

#include <functional>

#include "module/run_state.h"
#include "platform/timer_queue.h"
#include "settings/settings_file.h"

class QWidget;

namespace vesmer::dtl {
class CommTrace;
}

namespace vesmer::ui {

class TForm9;

// What the main window shares with its pages: the run-wide state, the timer queue with the
// live-weight poll timer, the settings file and the calibration-date dialog.
struct PageContext {
  module::RunState& state;
  platform::TimerQueue& timers;
  settings::SettingsFile& settingsFile;
  platform::TimerQueue::TimerId timer2 = -1;  // the live-weight poll, 200 ms
  TForm9* calibrationDateDialog = nullptr;
  // The Onboard Inspector's number of sensors; below 0 until chosen, so that its next entry
  // takes `sensorCount`. A calibration save sets it back.
  int inspectorSensors = -1;
  // Opens the Drivers dialog over `owner`, modally; none where the window offers no dialog.
  std::function<void(QWidget* owner)> openDriversDialog = {};
  // Opens the Test weights dialog over `owner`, modally; none where the window offers none.
  std::function<void(QWidget* owner)> openTestWeights = {};
  // The library's frames, which a recording keeps of each failure; none where nothing traces.
  const dtl::CommTrace* trace = nullptr;
};

}  // namespace vesmer::ui
