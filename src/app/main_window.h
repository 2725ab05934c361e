#pragma once

#include <QMainWindow>

#include <vector>

#include "app/main_window_services.h"
#include "module/driver_choice.h"
#include "module/history_log.h"
#include "module/run_state.h"
#include "module/startup.h"
#include "module/unfinished_change.h"
#include "platform/timer_queue.h"
#include "settings/settings_file.h"
#include "ui/page_context.h"
#include "ui/page_set.h"
#include "ui/test_weights_dialog.h"
#include "ui/timer_queue_driver.h"

class QTimer;

namespace vesmer::ui {
class CommProgressBar;
class ChangeHistoryWindow;
class CommTraceWindow;
class IntroPage;
class LinkStatusBar;
class TForm9;
class WaitBar;
}  // namespace vesmer::ui

namespace vesmer::app {

class FileMenu;
class PageControl;
class UnsavedEditsGuard;

// The main window: the tabbed pages with the progress bar beneath, the run-wide state, the
// link to the card and the two timers. Created: start-up (settings, address, link, factory
// gate). First shown: first contact with the card. Destroyed: the link is closed.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(MainWindowServices services, QWidget* parent = nullptr);
  ~TForm1() override;

  // The calibration-date dialog the Calibrate page shows; it is created after the window.
  void SetCalibrationDateDialog(ui::TForm9* dialog) { context_.calibrationDateDialog = dialog; }

  void FormShow();
  // drivers.ini has changed: the driver table is built from it again and the link reopened
  // without a restart; the pages read the card afresh, and the introduction page tells the
  // new first contact's outcome and the drivers that did not open. Given `renames`, the driver
  // chosen on Comm Setup stays chosen by its name wherever it now stands, and when it is gone
  // none is; without, the choice stays at its index. Returns the first contact's message,
  // empty when the card answered.
  std::string ApplyDrivers(const module::DriverRenames& renames = {});
  void PageControlChanging(int leavingIndex);
  void PageControlChange(int index);
  void SysCalClick();
  // View > Communication trace: the one trace window, made at its first showing.
  void ShowCommTrace();
  void ShowChangeHistory();
  // The Drivers dialog over `owner`; the Comm Setup page's driver list is refilled after it.
  void OpenDriversDialog(QWidget* owner);
  // F5: the page shown reads again what it shows from the card.
  void RereadCurrentPage();
  void Timer2Timer();

  module::RunState& state() { return state_; }
  ui::PageContext& pageContext() { return context_; }
  platform::TimerQueue& timers() { return timers_; }
  platform::TimerQueue::TimerId timer1() const { return state_.tickTimer(); }
  platform::TimerQueue::TimerId timer2() const { return timer2_; }
  const drivers::DriverSetup& drivers() const { return drivers_; }
  FileMenu& fileMenu() { return *fileMenu_; }

 protected:
  void showEvent(QShowEvent* event) override;
  // Unsaved edits and a calibration waiting for its Save are asked about first.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Start-up; `openLink` waits for the link session opened while the window was built.
  void FormCreate(const module::LinkOpening& openLink);
  void FormDestroy();
  void BuildWindow();
  void ShowDriverFailures();
  // After the first contact with each card: its unfinished change is asked about.
  void AskAboutUnfinishedChange();

  MainWindowServices services_;
  platform::TimerQueue timers_;
  drivers::DriverSetup drivers_;
  settings::SettingsFile settingsFile_;
  // Beside the settings file.
  module::HistoryLog history_;
  module::RunState state_;
  platform::TimerQueue::TimerId timer2_;
  ui::PageContext context_;
  ui::TestWeightsOpener testWeights_;
  ui::TimerQueueDriver timerDriver_;
  module::UnfinishedChangeWatch unfinishedChanges_;
  // A timer, not a posted call: a wait's event pump holds timers back, so the question never
  // comes between the commands of a page.
  QTimer* unfinishedCheck_ = nullptr;

  PageControl* pageControl_ = nullptr;
  ui::CommProgressBar* progressBar_ = nullptr;
  ui::WaitBar* waitBar_ = nullptr;
  std::vector<ui::PageTab> pages_;
  ui::IntroPage* intro_ = nullptr;
  ui::CommTraceWindow* commTrace_ = nullptr;
  // View > Change history, made at its first showing and verified at each.
  ui::ChangeHistoryWindow* changeHistory_ = nullptr;
  UnsavedEditsGuard* unsavedEdits_ = nullptr;
  FileMenu* fileMenu_ = nullptr;
  ui::LinkStatusBar* linkStatus_ = nullptr;
  QWidget* linkStatusBox_ = nullptr;
};

}  // namespace vesmer::app
