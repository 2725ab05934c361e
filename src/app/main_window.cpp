/*
 * Builds the main window and carries it from start-up to close, tying pages, menus, status line
 * and drivers to one run state. The constructor opens the link on a second thread while the
 * widgets are made, and FormCreate joins the two; showing the window then makes the first contact.
 * After that a tab change leaves one page and enters the next, and the drivers dialog rebuilds the
 * driver table and makes contact again. An index into pages_ is also the tab's index, which the
 * page handlers rely on.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <future>

#include "app/file_menu.h"
#include "app/help_menu.h"
#include "app/page_control.h"
#include "app/page_reread.h"
#include "app/unsaved_edits_guard.h"
#include "module/startup.h"
#include "settings/address_builder.h"
#include "settings/config_location.h"
#include "ui/change_history_window.h"
#include "ui/comm_page.h"
#include "ui/comm_progress_bar.h"
#include "ui/comm_trace_window.h"
#include "ui/deferred_page.h"
#include "ui/drivers_dialog.h"
#include "ui/intro_page.h"
#include "ui/link_status_bar.h"
#include "ui/live_weight_page.h"
#include "ui/rejected_entry.h"
#include "ui/steady_box.h"
#include "ui/tr.h"
#include "ui/unfinished_change_dialog.h"
#include "ui/wait_bar.h"
#include "ui/window_placement.h"
#include "vesmer_version.h"

namespace vesmer::app {

namespace {
// Period of the live weight poll, and also the wait before the question about an unfinished change
// is tried again.
constexpr std::chrono::milliseconds kPollInterval{200};
}  // namespace

TForm1::TForm1(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      timers_(*services_.clock),
      drivers_(services_.setUpDrivers(*services_.clock)),
      settingsFile_(services_.settingsPath),
      history_(
          (std::filesystem::path(services_.settingsPath).parent_path() / settings::kHistoryFileName)
              .string()),
      state_(*drivers_.library, timers_),
      timer2_(timers_.Add(kPollInterval, false, [this] { Timer2Timer(); })),
      context_{state_, timers_, settingsFile_, timer2_},
      testWeights_(context_),
      timerDriver_(timers_),
      unfinishedChanges_(state_, [this] { unfinishedCheck_->start(0); }),
      unfinishedCheck_(new QTimer(this)) {
  // The callback given to unfinishedChanges_ starts this timer with 0 ms, so the question is asked
  // from the event loop and not in the middle of the work that found the change.
  unfinishedCheck_->setObjectName("UnfinishedChangeCheck");
  unfinishedCheck_->setSingleShot(true);
  connect(unfinishedCheck_, &QTimer::timeout, this, &TForm1::AskAboutUnfinishedChange);
  // Connecting to the drivers takes network round trips, and a driver that does not answer
  // takes its whole open timeout: the window is built meanwhile. Nothing the building does
  // looks at the link; the start-up sequence waits for the opening where it opens the link.
  state_.history = &history_;
  state_.program = std::string("vesmer ") + kProgramVersion;
  // History and program are set before the thread starts, so it sees them. The future's destructor
  // waits for the thread: should BuildWindow throw, the members the thread uses are still there
  // until it has ended.
  std::future<void> opening = std::async(std::launch::async, [this] { state_.OpenLinkSession(); });
  BuildWindow();
  // get() waits for the opening and rethrows here whatever it threw.
  FormCreate([&opening] { opening.get(); });
}

// Members are destroyed before QObject deletes the child widgets, so widgets that refer to members
// are deleted here by hand. The progress display is detached first because its bar goes with the
// central widget.
TForm1::~TForm1() {
  FormDestroy();
  state_.AttachProgressDisplay(nullptr);
  delete waitBar_;
  // The pages and the status line refer to the run state and the trace window to the
  // library: they go first.
  delete takeCentralWidget();
  delete linkStatusBox_;
  delete commTrace_;
}

// The callbacks and the trace are put into context_ before createPages receives it.
void TForm1::BuildWindow() {
  setWindowTitle(ui::Tr("Talvo Vesmer"));
  context_.openDriversDialog = [this](QWidget* owner) { OpenDriversDialog(owner); };
  context_.openTestWeights = [this](QWidget* owner) { testWeights_.Open(owner); };
  context_.trace = &drivers_.library->trace();
  auto* central = new QWidget(this);
  pageControl_ = new PageControl(central);
  pageControl_->setObjectName("PageControl");
  pages_ = services_.createPages(context_, pageControl_);
  for (const ui::PageTab& tab : pages_) {
    tab.page->setObjectName(tab.objectName);
    pageControl_->addTab(tab.page, tab.caption);
    if (auto* intro = qobject_cast<ui::IntroPage*>(tab.page)) intro_ = intro;
  }
  // Connected after the tabs are added: QTabWidget reports a change of current tab when the first
  // one is added, which would otherwise enter a page, and read the card, while the window is half
  // built.
  connect(pageControl_, &PageControl::Changing, this, &TForm1::PageControlChanging);
  connect(pageControl_, &QTabWidget::currentChanged, this, &TForm1::PageControlChange);
  if (intro_) connect(intro_->SysCal(), &QPushButton::clicked, this, &TForm1::SysCalClick);

  progressBar_ = new ui::CommProgressBar(central);
  state_.AttachProgressDisplay(progressBar_);
  waitBar_ = new ui::WaitBar(state_.waitWatch(), central);

  auto* layout = new QVBoxLayout(central);
  layout->addWidget(pageControl_, 1);
  auto* foot = new QHBoxLayout;
  foot->addWidget(waitBar_, 3);
  foot->addWidget(progressBar_, 2);
  layout->addLayout(foot);
  setCentralWidget(central);
  QMenu* view = menuBar()->addMenu(ui::Tr("&View"));
  QAction* trace = view->addAction(ui::Tr("&Communication trace"));
  trace->setObjectName("CommTraceAction");
  connect(trace, &QAction::triggered, this, &TForm1::ShowCommTrace);
  QAction* history = view->addAction(ui::Tr("Change &history"));
  history->setObjectName("ChangeHistoryAction");
  connect(history, &QAction::triggered, this, &TForm1::ShowChangeHistory);
  // The guard comes first because the File menu keeps a reference to it.
  unsavedEdits_ = new UnsavedEditsGuard(*this, *pageControl_, pages_);
  fileMenu_ = new FileMenu(*this, context_, *pageControl_, *unsavedEdits_);
  QAction* reread = view->addAction(ui::Tr("&Read page again"));
  reread->setObjectName("RereadAction");
  reread->setShortcut(QKeySequence(Qt::Key_F5));
  connect(reread, &QAction::triggered, this, &TForm1::RereadCurrentPage);
  AddHelpMenu(*this, [this] {
    const QWidget* shown = pageControl_->currentWidget();
    return shown ? shown->objectName() : QString();
  });
  ui::RestorePlacement(*this, services_.placementFile, "MainWindow", QSize(960, 720));
}

// Runs StartUp, which is handed the wait for the link, and shows its problems one to a line on the
// intro page. An empty list clears that text. The factory button is decided last, from the
// settings file as it stands after start-up.
void TForm1::FormCreate(const module::LinkOpening& openLink) {
  const std::vector<std::string> problems =
      module::StartUp(state_, settingsFile_, services_.stationAddressPath, {}, openLink);
  if (intro_) {
    QStringList lines;
    for (const std::string& problem : problems) lines << QString::fromStdString(problem);
    intro_->SettingsProblems()->setText(lines.join('\n'));
  }
  // Made once the link is open: it reads the link's state from the start.
  linkStatus_ = new ui::LinkStatusBar(state_, *drivers_.library, *services_.clock, statusBar());
  linkStatus_->setObjectName("LinkStatus");
  // Its age changes every second: the box keeps that from laying out the status bar again.
  linkStatusBox_ = new ui::SteadyBox(linkStatus_, statusBar());
  statusBar()->addWidget(linkStatusBox_, 1);
  if (intro_) intro_->SysCal()->setVisible(settingsFile_.FactoryGateOpen());
}

void TForm1::FormShow() {
  const std::string message = module::FirstContact(state_);
  if (!intro_) return;
  intro_->Message()->setText(ui::Tr(message));
  ShowDriverFailures();
}

// Replaces the whole text, so failures cured by new drivers disappear when ApplyDrivers calls this
// again.
void TForm1::ShowDriverFailures() {
  if (!intro_) return;
  QStringList failures;
  for (const std::string& failure : drivers::DriverOpenFailures(*drivers_.library)) {
    failures << QString::fromStdString(failure);
  }
  intro_->DriverFailures()->setText(failures.join('\n'));
}

// Swaps the driver table while the link is being reopened, then makes contact and refreshes what
// the window shows of it. The names are taken before and after the rebuild because DriverIndex is
// only a position, which can mean another driver once the table has changed. Returns the text of
// the first contact, untranslated.
std::string TForm1::ApplyDrivers(const module::DriverRenames& renames) {
  const auto tableNames = [this] {
    std::vector<std::string> names;
    for (size_t i = 0; i < drivers_.library->DriverCount(); ++i) {
      names.push_back(drivers_.library->driver(i).Name());
    }
    return names;
  };
  const std::vector<std::string> before = tableNames();
  module::ReopenLink(state_, [&] {
    drivers::RebuildDrivers(drivers_, services_.readDrivers());
    // Before the first contact, which must go to the driver chosen and no other.
    settings::ConnectionSettings& settings = state_.settings();
    // Without a rename function the index is kept as it is.
    if (!renames) return;
    settings.DriverIndex =
        module::ChosenDriverAfter(settings.DriverIndex, before, tableNames(), renames);
    // Built after DriverIndex is settled, so that the address follows the driver now chosen. Any
    // other value leaves the destination alone.
    if (settings.DTSAFILEUSE == 0) {
      settings::BuildAddressFromSettings(settings, state_.destination());
    }
  });
  const std::string message = module::FirstContact(state_);
  if (intro_) intro_->Message()->setText(ui::Tr(message));
  ShowDriverFailures();
  if (linkStatus_) linkStatus_->Refresh();
  return message;
}

// Puts the question about a change left unfinished. The timer is single-shot, so when the moment
// is wrong it is started again, every 200 ms, until no dialog or popup is open and the card is
// idle.
void TForm1::AskAboutUnfinishedChange() {
  // Not over another question, nor while the card is at work: once they are done.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || state_.Busy() ||
      state_.WaitOpen()) {
    unfinishedCheck_->start(kPollInterval);
    return;
  }
  const ui::UnfinishedChangeOutcome outcome = ui::OfferUnfinishedChange(
      context_,
      [this](const module::ChangeEntry& change) {
        ui::UnfinishedChangeDialog dialog(change, this);
        dialog.exec();
        return dialog.choice();
      },
      [this](platform::Status* failure) { return unfinishedChanges_.Take(failure); });
  // An empty message means there is nothing to tell, and the page is left as it is.
  if (outcome.message.isEmpty()) return;
  if (outcome.done) {
    QMessageBox::information(this, "Vesmer", outcome.message);
    // The page shown takes what the card now keeps.
    if (auto* page = qobject_cast<ui::Page*>(pageControl_->currentWidget())) page->EnterPage();
  } else {
    QMessageBox::warning(this, "Vesmer", outcome.message);
  }
}

void TForm1::FormDestroy() { state_.CloseLinkSession(); }

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Restoring a minimised window is no new showing.
  if (!event->spontaneous()) FormShow();
}

// A refusal by the guard keeps the window open; the placement is saved only when it really closes.
void TForm1::closeEvent(QCloseEvent* event) {
  if (!unsavedEdits_->MayClose()) return event->ignore();
  ui::SavePlacement(*this, services_.placementFile, "MainWindow");
  QMainWindow::closeEvent(event);
}

void TForm1::PageControlChanging(int leavingIndex) {
  pages_.at(static_cast<size_t>(leavingIndex)).page->ExitPage();
}

// ExitPage of the old page runs from PageControlChanging; this is the entry half. The busy flag
// and the old marks are cleared before EnterPage, so that what the entry itself sets remains.
void TForm1::PageControlChange(int index) {
  // The new page is drawn before its entry work reads the card.
  repaint();
  state_.ClearBusyFlag();
  ui::Page& page = *pages_.at(static_cast<size_t>(index)).page;
  // The page shows the card's values afresh: no frame of an entry refused before stays.
  ui::ClearRejectedMarks(page);
  page.EnterPage();
}

void TForm1::SysCalClick() {
  if (services_.openFactoryDialog) services_.openFactoryDialog(this, context_);
}

// Opens the drivers dialog with a function that applies the saved file and words the result. After
// it closes, the driver box is refreshed if Comm Setup is the page shown.
void TForm1::OpenDriversDialog(QWidget* owner) {
  const auto apply = [this](const module::DriversFile& saved) {
    const int32_t was = state_.settings().DriverIndex;
    // Copied before ApplyDrivers, which rebuilds the table. It stays empty when no valid driver
    // was chosen, and then neither note below is added.
    const std::string wasName =
        was >= 0 && static_cast<size_t>(was) < drivers_.library->DriverCount()
            ? drivers_.library->driver(static_cast<size_t>(was)).Name()
            : std::string();
    const std::string contact =
        ApplyDrivers([&saved](const std::string& name) { return saved.NameNow(name); });
    // The contact text comes first, then a note if the driver's place changed. With the driver at
    // 2 before and 1 after, the note says it is now driver 1; a negative index after means it is
    // gone.
    std::string told = ui::Tr(contact).toStdString();
    const int32_t now = state_.settings().DriverIndex;
    if (!wasName.empty() && now < 0) {
      told += (told.empty() ? "" : " ") +
              ui::Tr("%1, the driver chosen on Comm Setup, is gone: choose another there.")
                  .arg(QString::fromStdString(wasName))
                  .toStdString();
    } else if (!wasName.empty() && now != was) {
      told += (told.empty() ? "" : " ") +
              ui::Tr("%1 is now driver %2: press Save on Comm Setup to keep that.")
                  .arg(QString::fromStdString(wasName))
                  .arg(now)
                  .toStdString();
    }
    return told;
  };
  ui::DriversDialog dialog(context_, services_.driversPath, apply, owner);
  dialog.exec();
  if (auto* comm = ui::PageAs<ui::CommPage>(pageControl_->currentWidget())) comm->DriverBoxEnter();
}

// Made at the first request and kept; later requests bring the same window to the front.
void TForm1::ShowCommTrace() {
  if (!commTrace_) {
    commTrace_ =
        new ui::CommTraceWindow(drivers_.library->trace(), services_.placementFile, this);
  }
  commTrace_->show();
  commTrace_->raise();
  commTrace_->activateWindow();
}

void TForm1::ShowChangeHistory() {
  if (!changeHistory_) changeHistory_ = new ui::ChangeHistoryWindow(history_.path(), this);
  changeHistory_->show();
  changeHistory_->raise();
  changeHistory_->activateWindow();
}

// Marks of refused entries are cleared only when the page was really read again, so they stay
// beside the operator's edits if the reading is called off.
void TForm1::RereadCurrentPage() {
  const int index = pageControl_->currentIndex();
  if (index < 0) return;
  ui::Page& page = *pages_.at(static_cast<size_t>(index)).page;
  if (RereadPage(page, [this] { return unsavedEdits_->MayReadBlock(); })) {
    ui::ClearRejectedMarks(page);
  }
}

// Passes the tick to the first live weight page found and stops there; without one the tick does
// nothing.
void TForm1::Timer2Timer() {
  // The poll runs only while its page, made by then, is shown.
  for (const ui::PageTab& tab : pages_) {
    if (auto* live = ui::PageAs<ui::LiveWeightPage>(tab.page)) return live->Timer2Timer();
  }
}

}  // namespace vesmer::app
