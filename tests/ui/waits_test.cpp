// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <chrono>
#include <functional>
#include <optional>

#include "link/wait_watch.h"
#include "module/block_transfers.h"
#include "ui/calibrate_page.h"
#include "ui/live_weight_page.h"
#include "ui/wait_bar.h"
#include "paint_counter.h"
#include "ui_fixture.h"

using namespace vesmer;
using std::chrono::milliseconds;
using std::chrono::seconds;
using ui::testing::UiFixture;
using Duration = platform::Clock::Duration;

namespace {

// A window with tabs, a button and the wait bar over the virtual rack, shown. `During` runs
// an action as a timer handler every 100 ms of the test clock, which the waits for the card
// dispatch.
class Rig {
 public:
  Rig() {
    tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, "One");
    tabs->addTab(new QWidget, "Two");
    button = new QPushButton("Tare", &window);
    label = new QLabel("label", &window);
    bar = new ui::WaitBar(fixture.state->waitWatch(), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tabs);
    layout->addWidget(button);
    layout->addWidget(label);
    layout->addWidget(bar);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
  }

  void During(std::function<void(Duration age)> action) {
    action_ = std::move(action);
    fixture.timers.Add(milliseconds(100), true, [this] {
      if (action_ && fixture.state->WaitOpen()) action_(fixture.state->waitWatch().Age());
    });
  }
  void SilenceTheCard() {
    fixture.rack().WithCard([](sim::Card& card) { card.faults().silent = true; });
  }
  QPushButton* Cancel() { return bar->findChild<QPushButton*>("WaitCancel"); }
  QString BarText() { return bar->findChild<QLabel*>("WaitText")->text(); }
  // A click as the window system delivers it: queued, taken when events are next run.
  static void PostClick(QWidget* widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(
          widget, new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                  Qt::NoModifier));
    }
  }
  static void PostKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
  }

  UiFixture fixture;
  QWidget window;
  QTabWidget* tabs;
  QPushButton* button;
  QLabel* label;
  ui::WaitBar* bar;
  int clicks = 0;

 private:
  std::function<void(Duration)> action_;
};

}  // namespace

class WaitsTest : public QObject {
  Q_OBJECT

 private slots:
  // From a second into a wait for a silent card the bar says what waits, with Cancel; the
  // button and Esc both end the transaction as a failure, cause "cancelled".
  void theBarFromOneSecondWithCancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Esc") << true;
  }
  void theBarFromOneSecondWithCancel() {
    QFETCH(bool, escape);
    Rig rig;
    rig.SilenceTheCard();
    std::optional<Duration> shownAt;
    QString firstText;
    bool cancelled = false;
    rig.During([&](Duration age) {
      if (rig.bar->isVisible() && !shownAt) {
        shownAt = age;
        firstText = rig.BarText();
      }
      if (age < seconds(2) || cancelled) return;
      cancelled = true;
      if (escape) {
        Rig::PostKey(rig.button, Qt::Key_Escape);
      } else {
        QTest::mouseClick(rig.Cancel(), Qt::LeftButton);
      }
    });
    const platform::Clock::TimePoint start = rig.fixture.clock.Now();
    const module::CardStatus read = module::ReadParameterBlock(*rig.fixture.state);
    QCOMPARE(read, link::WaitWatch::Cancelled());
    QVERIFY(rig.fixture.clock.Now() - start < seconds(3));
    QVERIFY(shownAt);
    QVERIFY(*shownAt >= seconds(1));
    QCOMPARE(firstText, QString("Waiting for the card: command 105, 1 s of 30"));
    QVERIFY(rig.bar->isHidden());
    QVERIFY(!rig.fixture.state->parametersRead);
  }

  // Clicks and keys given while the card is awaited are dropped: after the wait nothing of
  // them is carried out, neither the tab nor the button.
  void inputDuringAWaitIsDroppedNeverReplayed() {
    Rig rig;
    rig.SilenceTheCard();
    bool posted = false;
    rig.During([&](Duration age) {
      if (age >= seconds(2) && !posted) {
        posted = true;
        QTabBar* tabBar = rig.tabs->tabBar();
        Rig::PostClick(tabBar, tabBar->tabRect(1).center());
        Rig::PostClick(rig.button, rig.button->rect().center());
        Rig::PostKey(rig.tabs, Qt::Key_Tab, Qt::ControlModifier);
      }
      if (age >= seconds(3)) QTest::mouseClick(rig.Cancel(), Qt::LeftButton);
    });
    QCOMPARE(module::ReadParameterBlock(*rig.fixture.state), link::WaitWatch::Cancelled());
    QVERIFY(posted);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCOMPARE(rig.tabs->currentIndex(), 0);
    QCOMPARE(rig.clicks, 0);
  }

  // The window keeps being drawn while it waits.
  void theWindowRepaintsDuringAWait() {
    Rig rig;
    rig.SilenceTheCard();
    int paints = 0;
    ui::testing::PaintCounter counter(*rig.label, paints);
    std::optional<int> paintsWhenChanged;
    int paintsInTheWait = 0;
    rig.During([&](Duration age) {
      if (age >= seconds(2) && !paintsWhenChanged) {
        paintsWhenChanged = paints;
        rig.label->setText("changed in the wait");
      }
      if (age >= seconds(3)) {
        paintsInTheWait = paints;
        QTest::mouseClick(rig.Cancel(), Qt::LeftButton);
      }
    });
    module::ReadParameterBlock(*rig.fixture.state);
    QVERIFY(paintsWhenChanged);
    QVERIFY(paintsInTheWait > *paintsWhenChanged);
  }

  // F5, a backup or a compare reads the response block bare while the Calibrate page reads
  // the weight on its timer: a tick inside that frame's wait sends nothing.
  void theCalibrateWeightTimerSendsNothingInsideABareFramesWait() {
    UiFixture fixture;
    ui::CalibratePage page(*fixture.context);
    page.CalibrateSheetEnter();
    QVERIFY(page.weightPollEnabled());
    fixture.simulator().SetFaults({.neverComplete = true});
    const uint64_t before = fixture.simulator().MessagesSubmitted();
    QVERIFY(!fixture.state->card.ReadHandshake().ok());
    QCOMPARE(fixture.simulator().MessagesSubmitted() - before, uint64_t{1});
    QCOMPARE(page.findChild<QLabel*>("CalWeightMessage")->text(), QString());
    QVERIFY(page.weightPollEnabled());
  }

  // A command from elsewhere waits on a slow card while the Live Weight poll runs: its ticks
  // inside that wait send nothing, and the poll goes on afterwards as if nothing had been.
  void theLivePollSendsNothingInsideAnotherCommandsWait() {
    UiFixture fixture;
    ui::LiveWeightPage page(*fixture.context);
    fixture.timer2Handler = [&page] { page.Timer2Timer(); };
    page.LiveWeightSheetEnter();
    QVERIFY(fixture.timers.IsEnabled(fixture.context->timer2));
    fixture.rack().WithCard([](sim::Card& card) { card.faults().silent = true; });
    const platform::Clock::TimePoint start = fixture.clock.Now();
    QVERIFY(!module::ReadWeightRecord(*fixture.state).ok());
    // Three seconds of bound and no busy wait of a nested poll on top.
    QVERIFY(fixture.clock.Now() - start < seconds(4));
    QVERIFY(fixture.timers.IsEnabled(fixture.context->timer2));
    QCOMPARE(page.findChild<QLabel*>("LiveMessage")->text(), QString("No Values Read Yet"));
    QVERIFY(page.findChild<QPushButton*>("Retry")->isHidden());
  }
};

QTEST_MAIN(WaitsTest)
#include "waits_test.moc"
