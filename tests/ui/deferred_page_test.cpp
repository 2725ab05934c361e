// A page made only when its tab is first shown or entered behaves, from then on, as the page
// itself: drawn before its entry work, found by its name, its work and edits handed through.
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "ui/deferred_page.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::DeferredPage;

namespace {

// A page that writes down its making, its work and whether it was on screen and sized when
// its entry work began.
class LoggingPage : public ui::Page {
  Q_OBJECT

 public:
  LoggingPage(ui::PageContext& context, QWidget* parent, QStringList& log)
      : Page(context, parent), log_(log) {
    new QLabel("made", this);
    log_ << "made";
  }

  void EnterPage() override {
    log_ << QString("enter") + (isVisible() && width() > 0 ? " drawn" : "");
  }
  void ExitPage() override { log_ << "exit"; }
  bool HasUnsavedEdits() const override { return unsaved; }
  bool SaveUnsavedEdits() override {
    log_ << "save";
    return false;
  }
  void DiscardUnsavedEdits() override { log_ << "discard"; }
  bool RereadsParameterBlock() const override { return false; }
  void MarkEdited() {
    unsaved = true;
    Q_EMIT UnsavedEditsChanged(true);
  }

  bool unsaved = false;

 private:
  QStringList& log_;
};

struct Tabs {
  explicit Tabs(ui::PageContext& context) {
    tabs.addTab(new QLabel("first"), "First");
    deferred = new DeferredPage(
        context,
        [this](ui::PageContext& c, QWidget* parent) -> ui::Page* {
          return new LoggingPage(c, parent, log);
        },
        &tabs);
    deferred->setObjectName("LaterSheet");
    tabs.addTab(deferred, "Later");
    tabs.resize(400, 300);
  }

  LoggingPage* Made() { return tabs.findChild<LoggingPage*>("LaterSheet"); }

  QStringList log;
  QTabWidget tabs;
  DeferredPage* deferred = nullptr;
};

}  // namespace

class DeferredPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing is made while the tab is not opened: no edits to ask about, nothing to leave.
  void untouchedTabCostsNothing() {
    ui::testing::UiFixture fixture;
    Tabs t(*fixture.context);
    t.tabs.show();
    t.deferred->ExitPage();
    QVERIFY(!t.deferred->HasUnsavedEdits());
    QVERIFY(t.deferred->SaveUnsavedEdits());
    t.deferred->DiscardUnsavedEdits();
    QVERIFY(t.deferred->RereadsParameterBlock());
    QVERIFY(!t.deferred->made());
    QVERIFY(t.log.isEmpty());
    QVERIFY(!ui::PageAs<LoggingPage>(t.deferred));
  }

  // Opening the tab of a shown window makes the page there and then: laid out and visible
  // before the entry work begins, as a page made at start-up would be.
  void openedTabIsDrawnBeforeItsEntryWork() {
    ui::testing::UiFixture fixture;
    Tabs t(*fixture.context);
    t.tabs.show();
    t.tabs.setCurrentIndex(1);
    QCOMPARE(t.log, QStringList{"made"});
    t.deferred->EnterPage();
    QCOMPARE(t.log, (QStringList{"made", "enter drawn"}));
    QCOMPARE(t.Made(), ui::PageAs<LoggingPage>(t.deferred));
    QVERIFY(t.Made()->findChild<QLabel*>()->isVisible());
    QCOMPARE(t.Made()->geometry(), t.deferred->rect());
    // Made once, whatever comes after.
    t.tabs.setCurrentIndex(0);
    t.tabs.setCurrentIndex(1);
    QCOMPARE(t.log.count("made"), 1);
  }

  // Entered without ever being shown (a window not on screen), the page is made for the work.
  void enteredUnshownTabMakesThePage() {
    ui::testing::UiFixture fixture;
    Tabs t(*fixture.context);
    t.deferred->EnterPage();
    QCOMPARE(t.log, (QStringList{"made", "enter"}));
    QVERIFY(t.Made());
  }

  // Once made, the tab answers for the page: its exit work, its edits and their signal.
  void madePageIsHandedThrough() {
    ui::testing::UiFixture fixture;
    Tabs t(*fixture.context);
    t.deferred->EnterPage();
    QSignalSpy changed(t.deferred, &ui::Page::UnsavedEditsChanged);
    t.Made()->MarkEdited();
    QCOMPARE(changed.count(), 1);
    QVERIFY(t.deferred->HasUnsavedEdits());
    QVERIFY(!t.deferred->SaveUnsavedEdits());
    t.deferred->DiscardUnsavedEdits();
    t.deferred->ExitPage();
    QVERIFY(!t.deferred->RereadsParameterBlock());
    QCOMPARE(t.log, (QStringList{"made", "enter", "save", "discard", "exit"}));
  }
};

QTEST_MAIN(DeferredPageTest)
#include "deferred_page_test.moc"
