// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/card_commands.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/main_window.h"
#include "dtl/library.h"
#include "dtl/transport.h"
#include "drivers/driver_setup.h"
#include "platform/clock.h"
#include "rack_window_services.h"
#include "simdriver/simulated_drivers.h"
#include "support/link_seam.h"
#include "ui/comm_trace_window.h"
#include "ui/live_weight_page.h"
#include "ui/page_set.h"

using namespace vesmer;
using app::MainWindowServices;
using app::TForm1;

namespace {

// An open that gives `error`, with no reason of its own.
platform::Status OpenedWith(int error) {
  if (error == dtl::kDtlOk) return {};
  return {platform::Layer::kDriver, error, ""};
}

// A driver that only counts how often it is opened and closed; its open gives `openResult`.
class CountingTransport final : public dtl::Transport {
 public:
  CountingTransport(int openResult, int& opens, int& closes)
      : openResult_(openResult), opens_(opens), closes_(closes) {}
  std::string Name() const override { return "counting"; }
  platform::Status Open() override {
    ++opens_;
    return OpenedWith(openResult_);
  }
  void Close() override { ++closes_; }
  int Submit(uint8_t, std::vector<uint8_t>, int, dtl::DeliverReply) override {
    return dtl::kDtlTransportRefused;
  }

 private:
  int openResult_;
  int& opens_;
  int& closes_;
};

// A driver whose open lasts until the window's pages are being made, as a network round trip
// would last; it notes the thread it was opened on. Its open gives `openResult`.
class SlowOpeningTransport final : public dtl::Transport {
 public:
  SlowOpeningTransport(int openResult, std::shared_future<void> pagesMade,
                       std::thread::id& openedOn)
      : openResult_(openResult), pagesMade_(std::move(pagesMade)), openedOn_(openedOn) {}
  std::string Name() const override { return "slow"; }
  platform::Status Open() override {
    openedOn_ = std::this_thread::get_id();
    // Bounded: an open made before the window is built would otherwise wait for ever.
    if (pagesMade_.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      return OpenedWith(dtl::kDtlDriverOpenFailed);
    }
    return OpenedWith(openResult_);
  }
  void Close() override {}
  int Submit(uint8_t, std::vector<uint8_t>, int, dtl::DeliverReply) override {
    return dtl::kDtlTransportRefused;
  }

 private:
  int openResult_;
  std::shared_future<void> pagesMade_;
  std::thread::id& openedOn_;
};

// What a main window is built on in these tests: a fresh settings folder, the test clock and
// the virtual rack delivering inline.
class Services : public testing::RackWindowServices {
 public:
  // Drivers of which only one counting driver exists.
  MainWindowServices WithCountingDriver(int openResult) {
    MainWindowServices services = Make();
    services.setUpDrivers = [this, openResult](platform::Clock& clock) {
      std::vector<std::unique_ptr<dtl::Transport>> transports;
      transports.push_back(std::make_unique<CountingTransport>(openResult, opens, closes));
      drivers::DriverSetup setup;
      setup.library = std::make_unique<dtl::Library>(std::move(transports), clock);
      setup.clock = &clock;
      return setup;
    };
    return services;
  }

  // Drivers of which only one slow-opening driver exists.
  MainWindowServices WithSlowOpeningDriver(int openResult) {
    MainWindowServices services = Make();
    std::shared_future<void> pagesMade = pagesMade_.get_future().share();
    services.setUpDrivers = [this, openResult, pagesMade](platform::Clock& clock) {
      std::vector<std::unique_ptr<dtl::Transport>> transports;
      transports.push_back(
          std::make_unique<SlowOpeningTransport>(openResult, pagesMade, openedOn));
      drivers::DriverSetup setup;
      setup.library = std::make_unique<dtl::Library>(std::move(transports), clock);
      setup.clock = &clock;
      return setup;
    };
    services.createPages = [this](ui::PageContext& context, QWidget* parent) {
      pagesMade_.set_value();
      return ui::CreatePages(context, parent);
    };
    return services;
  }

  // Replaces the whole settings file, since opening for writing truncates it. Call it before the
  // window is constructed, because start-up reads the settings then. The file is closed when
  // `file` goes out of scope, which puts the text on disk.
  void WriteSettings(const QByteArray& text) {
    QFile file(dir.filePath("Talvo.ini"));
    file.open(QIODevice::WriteOnly);
    file.write(text);
  }

  int opens = 0;
  int closes = 0;
  // Keeps the default id, which belongs to no thread, until a slow driver is opened. That is how a
  // test can tell "never opened" from "opened on some thread".
  std::thread::id openedOn;

 private:
  // Fulfilled by the page factory and awaited by the slow driver's open.
  std::promise<void> pagesMade_;
};

QTabWidget* Pages(TForm1& window) { return window.findChild<QTabWidget*>("PageControl"); }

// Finds the page by object name and makes it current, which runs the same leave and enter work as
// a switch by index.
void SwitchTo(TForm1& window, const char* page) {
  QTabWidget* pages = Pages(window);
  pages->setCurrentWidget(pages->findChild<QWidget*>(page));
}

// A page that writes down its entry and exit work, with an edit whose leaving it also writes
// down, so that the order of everything a switch runs can be checked.
class RecordingPage : public ui::Page {
 public:
  // The edit is named after its page, for example "AEdit", so a test can find it and give it the
  // focus. The event filter lets the page see the edit lose the focus without subclassing it. The
  // log is shared by the pages, so its entries stand in the order in which things happened.
  RecordingPage(ui::PageContext& context, QWidget* parent, QString name, QStringList& log)
      : Page(context, parent), name_(std::move(name)), log_(log), edit_(new QLineEdit(this)) {
    edit_->setObjectName(name_ + "Edit");
    edit_->installEventFilter(this);
  }

  void EnterPage() override {
    log_ << name_ + " enter" + (state().Busy() ? " busy" : "") + (IsShown() ? " shown" : "");
  }
  void ExitPage() override { log_ << name_ + " exit" + (IsShown() ? " shown" : ""); }

 protected:
  // Only records the event and then passes it to the base class, so the edit still handles its
  // loss of focus as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) log_ << name_ + " edit left";
    return Page::eventFilter(watched, event);
  }

 private:
  // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is two parents up. A
  // page that is not yet in a tab widget fails the cast and counts as not shown.
  bool IsShown() const {
    auto* pages = qobject_cast<QTabWidget*>(parentWidget()->parentWidget());
    return pages && pages->currentWidget() == this;
  }

  QString name_;
  QStringList& log_;
  QLineEdit* edit_;
};

// Swaps the real pages for three recording ones, A, B and C. The lambda refers to `log`, so the
// list must outlive the window; the tests declare it first for that reason.
MainWindowServices WithRecordingPages(MainWindowServices services, QStringList& log) {
  services.createPages = [&log](ui::PageContext& context, QWidget* parent) {
    std::vector<ui::PageTab> tabs;
    for (const char* name : {"A", "B", "C"}) {
      tabs.push_back({name, name, new RecordingPage(context, parent, name, log)});
    }
    return tabs;
  };
  return services;
}

// Focus events depend on the window being active, so tests that expect an edit to lose the focus
// call this first. A failed QVERIFY here records the failure but returns only from this helper,
// not from the calling test.
void Activate(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowAndPages() {
    Services services;
    TForm1 window(services.Make());
    QCOMPARE(window.windowTitle(), QString("Talvo Vesmer"));
    QTabWidget* pages = Pages(window);
    // Names and captions are matched by position, so a new or moved page needs the same change in
    // both lists.
    const QStringList names{"IntroSheet", "LiveWeightSheet", "CalibrateSheet", "ParamSheet",
                            "SetpointSheet", "TestSheet", "Y4Sheet", "CommSheet"};
    const QStringList captions{"Intro", "Live Weight", "Calibrate", "Parameters",
                               "Setpoint", "Onboard Inspector", "Y4", "Comm Setup"};
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->widget(i)->objectName(), names[i]);
      QCOMPARE(pages->tabText(i), captions[i]);
    }
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(window.findChild<QLabel*>("VersionLabel")->text(), QString("Version 2.4"));
    QVERIFY(window.findChild<QWidget*>("TalvoLogo"));
    auto* text = window.findChild<QTextEdit*>("RichEdit1");
    QVERIFY(text->isReadOnly());
    const QString instructions = text->toPlainText();
    for (const char* part : {"WELCOME TO TALVO ZIDOZEDOZOZ Vesmer",
                             "CONFIGURATION PROGRAM FOR QM-4410 WEIGH SCALE MODULE", "13635",
                             "\"Other\"", "128", "RTZ (Return To Zero)"}) {
      QVERIFY2(instructions.contains(part), part);
    }
    auto* bar = window.findChild<QProgressBar*>("CommProgressBar");
    // The window has not been shown, so nothing in it is visible yet. `isHidden` tells whether the
    // bar itself was hidden, which `isVisible` could not.
    QVERIFY(bar->isHidden());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    // Timer 1 runs from construction. Timer 2 is set up with its interval but stays off until the
    // live weight page is entered.
    QVERIFY(window.timers().IsEnabled(window.timer1()));
    QVERIFY(!window.timers().IsEnabled(window.timer2()));
    QCOMPARE(window.timers().Interval(window.timer1()), std::chrono::milliseconds(250));
    QCOMPARE(window.timers().Interval(window.timer2()), std::chrono::milliseconds(200));
  }

  void communicationTraceFromTheViewMenu() {
    Services services;
    TForm1 window(services.Make());
    window.show();
    auto* action = window.findChild<QAction*>("CommTraceAction");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("&Communication trace"));
    const QList<QAction*> menus = window.menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    QCOMPARE(menus[0]->text(), QString("&File"));
    QCOMPARE(menus[1]->text(), QString("&View"));
    QVERIFY(menus[1]->menu()->actions().contains(action));

    action->trigger();
    auto* trace = window.findChild<ui::CommTraceWindow*>("CommTraceWindow");
    QVERIFY(trace);
    QVERIFY(trace->isVisible());
    QCOMPARE(trace->windowTitle(), QString("Communication trace"));
    // The first contact's read of the response block and its reply.
    QCOMPARE(trace->Table()->model()->rowCount(), 2);
    // A second trigger must reuse the trace window that already exists, so the count of such
    // windows stays at one.
    action->trigger();
    QCOMPARE(window.findChildren<ui::CommTraceWindow*>().size(), 1);
  }

  void firstContact_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    QTest::newRow("card answers") << "" << "" << "";
    QTest::newRow("driver cannot open") << "open" << "Could not open RSLINX driver!" << "";
    QTest::newRow("no card in the slot") << "slot" << "Communication Failure!"
                                         << "pccc: STS F0 EXT STS 06: address does not exist";
    QTest::newRow("driver never completes") << "complete" << "Communication Failure!"
                                            << "link: no completion from the driver within 1000 ms";
  }
  void firstContact() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    Services services;
    if (fault == "slot") services.WriteSettings("[CommSettings]\nSlot=5\n");
    MainWindowServices made =
        fault == "open" ? services.WithCountingDriver(dtl::kDtlDriverOpenFailed) : services.Make();
    TForm1 window(std::move(made));
    if (fault == "complete") services.simulator->SetFaults({.neverComplete = true});
    auto* label = window.findChild<QLabel*>("Message");
    label->setText("before");
    window.show();
    QCOMPARE(label->text(), message);
    // The cause stands on the line under the designed text, and in the status bar.
    QCOMPARE(window.findChild<QLabel*>("MessageCause")->text(), cause);
    const QString bar = window.findChild<QLabel*>("LinkStatus")->text();
    QVERIFY2(bar.contains(cause), qPrintable(bar));
    QVERIFY2(bar.contains(fault == "open"   ? "not opened"
                          : cause.isEmpty() ? "working"
                                            : "failing since "),
             qPrintable(bar));
    // The library opened; only the chosen driver did not.
    QVERIFY(window.state().LinkOpen());
    QCOMPARE(window.state().DestinationDriverFailed(), fault == "open");
    QCOMPARE(window.findChild<QLabel*>("DriverFailures")->text(),
             fault == "open" ? QString("counting: open failed with error 5") : QString());
  }

  // A drivers.ini section with a value that is not usable keeps its place in the driver
  // table: its driver does not open, so the virtual rack after it never answers in its place,
  // and the reason stands under the designed text.
  void unusableDriverSectionIsReportedNotSkipped() {
    Services services;
    MainWindowServices made = services.Make();
    auto rack = services.rack;
    made.setUpDrivers = [rack](platform::Clock& c) {
      return simdriver::SetUpDrivers(
          {{"plant", {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", "99999"}}}}, c,
          {rack, simdriver::SimulatorTransport::Delivery::kInline});
    };
    TForm1 window(std::move(made));
    window.show();
    QCOMPARE(window.findChild<QLabel*>("Message")->text(),
             QString("Could not open RSLINX driver!"));
    QCOMPARE(window.findChild<QLabel*>("DriverFailures")->text(),
             QString("plant: port=99999 is not a port from 1 to 65535"));
    QVERIFY(window.state().DestinationDriverFailed());
  }

  // drivers.ini mended while the program runs: applying it rebuilds the driver table and
  // reopens the link, the first contact is made again, and what was read is read afresh.
  void appliedDriversReopenTheLinkWithoutARestart() {
    Services services;
    MainWindowServices made = services.Make();
    auto rack = services.rack;
    std::vector<settings::IniSection> sections = {
        {"plant", {{"type", "ethernet"}, {"host", "127.0.0.1"}, {"port", "99999"}}}};
    made.setUpDrivers = [rack, &sections](platform::Clock& c) {
      return simdriver::SetUpDrivers(sections, c,
                                     {rack, simdriver::SimulatorTransport::Delivery::kInline});
    };
    made.readDrivers = [&sections] { return drivers::DriversConfig(sections); };
    TForm1 window(std::move(made));
    window.show();
    auto* message = window.findChild<QLabel*>("Message");
    QCOMPARE(message->text(), QString("Could not open RSLINX driver!"));
    window.state().parametersRead = true;
    window.state().versionRead = true;

    sections.clear();  // the virtual rack now stands at index 0
    window.ApplyDrivers();
    QCOMPARE(message->text(), QString(""));
    QCOMPARE(window.findChild<QLabel*>("DriverFailures")->text(), QString());
    QCOMPARE(window.state().DriverCount(), 1);
    QCOMPARE(window.state().DriverName(0), std::string("simulator"));
    QVERIFY(!window.state().parametersRead);
    QVERIFY(!window.state().versionRead);
    QVERIFY(window.findChild<QLabel*>("LinkStatus")->text().contains("working"));
  }

  // What start-up finds wrong in the settings file stands on the introduction page, naming the
  // file, the key and the value; a value out of range sends no frame, and the first contact
  // shows the designed failure text with the refusal as its cause.
  void settingsFileProblemsStandOnTheIntroductionPage_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problems");  // lines after the path and ": "
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");
    QTest::newRow("out of range")
        << QByteArray("[CommSettings]\nN7OFFSET=70000\nUSEN7=1\nSlot=abc\n")
        << "Slot=abc is not a number; the default 3 is used\n"
           "N7OFFSET=70000 is outside 0 to 234"
        << "Communication Failure!"
        << "settings: N7OFFSET=70000 is outside 0 to 234; no frame is sent until it is "
           "corrected";
    QTest::newRow("no number") << QByteArray("[CommSettings]\nSlot=three\n")
                               << "Slot=three is not a number; the default 3 is used" << ""
                               << "";
    QTest::newRow("sound") << QByteArray("[CommSettings]\nSlot=3\n") << "" << "" << "";
  }
  void settingsFileProblemsStandOnTheIntroductionPage() {
    QFETCH(QByteArray, file);
    QFETCH(QString, problems);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    Services services;
    services.WriteSettings(file);
    TForm1 window(services.Make());
    window.show();
    const QString path = services.dir.filePath("Talvo.ini");
    QStringList expected;
    for (const QString& line : problems.split('\n', Qt::SkipEmptyParts)) {
      expected << path + ": " + line;
    }
    QCOMPARE(window.findChild<QLabel*>("SettingsProblems")->text(), expected.join('\n'));
    QCOMPARE(window.findChild<QLabel*>("Message")->text(), message);
    QCOMPARE(window.findChild<QLabel*>("MessageCause")->text(), cause);
    QCOMPARE(window.state().MessagesSent() == 0, !cause.isEmpty());
  }

  void startUpReadsTheSettingsAndTheStationFile() {
    Services services;
    services.WriteSettings("[CommSettings]\nStation=0x11\nSlot=7\nUSEN7=1\n");
    QFile dtsa(services.dir.filePath("dtsa.txt"));
    dtsa.open(QIODevice::WriteOnly);
    dtsa.write("5\n1\n2\n3\n4\n5\n6\n");
    dtsa.close();
    TForm1 window(services.Make());
    const module::RunState& state = window.state();
    QCOMPARE(state.settings().Slot, 7);
    QCOMPARE(state.settings().USEN7, 1);
    // The head from the settings, the rest from the file.
    QCOMPARE(state.destination().Type(), 100);
    QCOMPARE(state.destination().StationByte(), uint8_t{17});
    QCOMPARE(state.destination().bytes[9], uint8_t{6});
    QVERIFY(!state.parametersRead);
    QCOMPARE(state.weightUnitFactor, 1.0f);
  }

  // Only the exact value shows the button. A missing file, a missing key, zero and the
  // neighbouring value 9709 all keep it hidden.
  void factoryButtonGate_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("visible");
    QTest::newRow("no settings file") << QByteArray() << false;
    QTest::newRow("no Syscalpassword") << QByteArray("[SysCalSettings]\nV0=1\n") << false;
    QTest::newRow("zero") << QByteArray("[SysCalSettings]\nSyscalpassword=0\n") << false;
    QTest::newRow("another value") << QByteArray("[SysCalSettings]\nSyscalpassword=9709\n")
                                   << false;
    QTest::newRow("the factory value") << QByteArray("[SysCalSettings]\nSyscalpassword=9708\n")
                                       << true;
  }
  void factoryButtonGate() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, visible);
    Services services;
    // An empty row writes no file at all, so it tests a missing settings file and not an empty
    // one.
    if (!settings.isEmpty()) services.WriteSettings(settings);
    TForm1 window(services.Make());
    auto* button = window.findChild<QPushButton*>("SysCal");
    QCOMPARE(button->text(), QString("Sys&Cal"));
    QCOMPARE(!button->isHidden(), visible);
  }

  void factoryButtonOpensTheFactoryDialog() {
    Services services;
    services.WriteSettings("[SysCalSettings]\nSyscalpassword=9708\n");
    MainWindowServices made = services.Make();
    QWidget* owner = nullptr;
    module::RunState* state = nullptr;
    // Stands in for the dialog and keeps the addresses it is given. Comparing them afterwards
    // shows that the dialog gets this window as its owner and works on the window's own run state,
    // not on a copy.
    made.openFactoryDialog = [&](QWidget* o, ui::PageContext& context) {
      owner = o;
      state = &context.state;
    };
    TForm1 window(std::move(made));
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("SysCal"), Qt::LeftButton);
    QCOMPARE(owner, &window);
    QCOMPARE(state, &window.state());
  }

  void exitWorkComesBeforeEntryWork_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("by code") << "code";
    QTest::newRow("by clicking the tab") << "mouse";
    QTest::newRow("by keyboard") << "keyboard";
  }
  void exitWorkComesBeforeEntryWork() {
    QFETCH(QString, how);
    Services services;
    QStringList log;
    TForm1 window(WithRecordingPages(services.Make(), log));
    Activate(window);
    QTabWidget* pages = Pages(window);
    pages->widget(0)->findChild<QLineEdit*>("AEdit")->setFocus();
    // A transaction left marked busy must not block the next page.
    test_support::SetBusyFlag(window.state());
    log.clear();

    if (how == "code") {
      pages->setCurrentIndex(1);
    } else if (how == "mouse") {
      QTabBar* bar = pages->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }

    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(log, (QStringList{"A edit left", "A exit shown", "B enter shown"}));
  }

  void everySwitchRunsBothSides() {
    Services services;
    QStringList log;
    TForm1 window(WithRecordingPages(services.Make(), log));
    Pages(window)->setCurrentIndex(2);
    Pages(window)->setCurrentIndex(1);
    // Selecting the page that is already current is no switch and must log nothing. Four calls
    // thus give three switches and six entries. The log is not cleared beforehand, so the list
    // also shows that construction alone runs no entry work.
    Pages(window)->setCurrentIndex(1);
    Pages(window)->setCurrentIndex(0);
    QCOMPARE(log, (QStringList{"A exit shown", "C enter shown", "C exit shown", "B enter shown",
                               "B exit shown", "A enter shown"}));
  }

  void leavingLiveWeightStopsThePollAndTheIntroSendsNothing() {
    Services services;
    TForm1 window(services.Make());
    window.show();
    SwitchTo(window, "LiveWeightSheet");
    QVERIFY(window.state().parametersRead);
    QVERIFY(window.timers().IsEnabled(window.timer2()));

    // Counted after the live weight page has done its own reading, so that only traffic caused by
    // leaving it and by the later switches would raise the number.
    const uint64_t sent = services.simulator->MessagesSubmitted();
    SwitchTo(window, "IntroSheet");
    QVERIFY(!window.timers().IsEnabled(window.timer2()));
    SwitchTo(window, "CommSheet");
    SwitchTo(window, "IntroSheet");
    QCOMPARE(services.simulator->MessagesSubmitted(), sent);
  }

  void timersTickTheClockAndPollTheWeight() {
    Services services;
    TForm1 window(services.Make());
    window.show();
    SwitchTo(window, "LiveWeightSheet");
    const int32_t ticks = window.state().Ticks();
    int reads = 0;
    bool barShown = false;
    auto* bar = window.findChild<QProgressBar*>("CommProgressBar");
    services.rack->WithCard([&](sim::Card& card) {
      card.SetHandler(107, [&, read = sim::BuiltInCommands().at(107)](
                               sim::CardState& state, const sim::CardCommand& command) {
        ++reads;
        barShown = !bar->isHidden() && bar->value() > 0;
        return read(state, command);
      });
    });

    services.clock.Advance(std::chrono::milliseconds(250));
    window.timers().DispatchPendingTimers();

    QVERIFY(window.state().Ticks() - ticks >= 1);
    QCOMPARE(reads, 1);
    QVERIFY(!barShown);  // a poll over in milliseconds leaves the bar alone
    QVERIFY(bar->isHidden());

    // A transaction that has run for long enough shows the bar while it waits, and hides it.
    test_support::ShowProgressAtOnce(window.state());
    services.clock.Advance(std::chrono::milliseconds(250));
    window.timers().DispatchPendingTimers();
    QCOMPARE(reads, 2);
    QVERIFY(barShown);
    QVERIFY(bar->isHidden());
    QCOMPARE(window.findChild<QLineEdit*>("gross")->text(), QString("     0.000 lbs"));
  }

  // The link opens while the window is built, and the start-up waits for it: the first
  // contact and the status bar tell its outcome as they would after an open made in turn.
  void linkOpensWhileTheWindowIsBuilt_data() {
    QTest::addColumn<int>("openResult");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("failures");
    QTest::newRow("opens") << int(dtl::kDtlOk) << "Communication Failure!" << "";
    QTest::newRow("cannot open") << int(dtl::kDtlDriverOpenFailed)
                                 << "Could not open RSLINX driver!"
                                 << "slow: open failed with error 5";
  }
  void linkOpensWhileTheWindowIsBuilt() {
    QFETCH(int, openResult);
    QFETCH(QString, message);
    QFETCH(QString, failures);
    Services services;
    TForm1 window(services.WithSlowOpeningDriver(openResult));
    QVERIFY(services.openedOn != std::thread::id());
    QVERIFY(services.openedOn != std::this_thread::get_id());
    QCOMPARE(window.state().DestinationDriverFailed(), openResult != dtl::kDtlOk);
    const QString bar = window.findChild<QLabel*>("LinkStatus")->text();
    QCOMPARE(bar.contains("not opened"), openResult != dtl::kDtlOk);
    window.show();
    QCOMPARE(window.findChild<QLabel*>("Message")->text(), message);
    QCOMPARE(window.findChild<QLabel*>("DriverFailures")->text(), failures);
  }

  void destroyingTheWindowClosesTheLink() {
    Services services;
    {
      // The inner scope destroys the window while the counters in `services` are still there to be
      // read. Before that there must be exactly one open and no close.
      TForm1 window(services.WithCountingDriver(dtl::kDtlOk));
      QCOMPARE(services.opens, 1);
      QCOMPARE(services.closes, 0);
    }
    // Asks for at least one close, so closing the driver more than once on the way down is
    // accepted.
    QVERIFY(services.closes >= 1);
  }
};

// Supplies `main` with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in this source file, so its generated moc code has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
