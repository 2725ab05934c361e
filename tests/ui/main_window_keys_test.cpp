// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/rack.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWhatsThis>
#include <QtTest>

#include <map>
#include <memory>

#include "app/about_text.h"
#include "app/keyboard_shortcuts.h"
#include "app/main_window.h"
#include "app/page_reread.h"
#include "rack_window_services.h"
#include "ui/deferred_page.h"
#include "ui/mnemonics.h"
#include "ui_fixture.h"
#include "vesmer_version.h"

using namespace vesmer;
using app::TForm1;

namespace {

// A main window over the virtual rack on the test clock, in a settings folder of its own.
class Window : public testing::RackWindowServices {
 public:
  Window() { window = std::make_unique<TForm1>(Make()); }
  QTabWidget* Pages() { return window->findChild<QTabWidget*>("PageControl"); }
  void ShowPage(const char* name) { Pages()->setCurrentWidget(Pages()->findChild<QWidget*>(name)); }
  uint64_t CommandsTaken() {
    return rack->WithCard([](sim::Card& c) { return c.commandsTaken(); });
  }

  std::unique_ptr<TForm1> window;
};

// A page that counts its re-reads.
class CountingPage : public ui::Page {
 public:
  CountingPage(ui::PageContext& context, bool readsBlock)
      : Page(context), readsBlock_(readsBlock) {}
  void Reread() override { ++rereads; }
  bool RereadsParameterBlock() const override { return readsBlock_; }
  int rereads = 0;

 private:
  bool readsBlock_;
};

}  // namespace

class MainWindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void f5ReadsThePageShownAgain() {
    Window w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.ShowPage("Y4Sheet");
    const uint64_t before = w.CommandsTaken();
    QTest::keyClick(w.window.get(), Qt::Key_F5);
    // The sensor count and the serial numbers up to the first index without a sensor.
    QVERIFY(w.CommandsTaken() - before >= 2);

    // Nothing on the introduction page comes from the card.
    w.ShowPage("IntroSheet");
    const uint64_t onIntro = w.CommandsTaken();
    QTest::keyClick(w.window.get(), Qt::Key_F5);
    QCOMPARE(w.CommandsTaken(), onIntro);
  }

  // A page that reads the block again would replace edits not yet written: they are settled
  // first, and only for such a page.
  void rereadSettlesEditsFirst_data() {
    QTest::addColumn<bool>("readsBlock");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("reread");
    QTest::newRow("settled") << true << true << true << true;
    QTest::newRow("operator stays") << true << false << true << false;
    QTest::newRow("page without the block") << false << false << false << true;
  }
  void rereadSettlesEditsFirst() {
    QFETCH(bool, readsBlock);
    QFETCH(bool, settled);
    QFETCH(bool, asked);
    QFETCH(bool, reread);
    ui::testing::UiFixture fixture;
    CountingPage page(*fixture.context, readsBlock);
    bool wasAsked = false;
    const bool done = app::RereadPage(page, [&] {
      wasAsked = true;
      return settled;
    });
    QCOMPARE(wasAsked, asked);
    QCOMPARE(done, reread);
    QCOMPARE(page.rereads, reread ? 1 : 0);
  }

  void helpMenu() {
    Window w;
    auto* shortcuts = w.window->findChild<QAction*>("ShortcutsAction");
    QVERIFY(shortcuts);
    QCOMPARE(shortcuts->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(w.window->findChild<QAction*>("AboutAction"));
    auto* whatsThis = w.window->findChild<QAction*>("WhatsThisAction");
    QVERIFY(whatsThis);
    whatsThis->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
    QCOMPARE(w.window->menuBar()->actions().last()->text(), QString("&Help"));

    std::map<QString, QString> keys;
    for (const auto& [key, what] : app::KeyboardShortcuts(*w.window)) keys[key] = what;
    QCOMPARE(keys["F5"], QString("Read page again"));
    QCOMPARE(keys["F1"], QString("Keyboard shortcuts"));
    QCOMPARE(keys["Ctrl+F1"], QString("Manual"));
    QVERIFY(keys.contains("Esc"));
  }

  void aboutNamesVersionBuildAndLicences() {
    const QString about = app::AboutHtml();
    QVERIFY(about.contains(QString("Version ") + kProgramVersion));
    QVERIFY(about.contains(app::BuildText().toHtmlEscaped()));
    QVERIFY(app::BuildText().contains(qVersion()));
    for (const app::LibraryLicence& library : app::LibrariesUsed()) {
      QVERIFY(about.contains(library.name.toHtmlEscaped()));
      QVERIFY(about.contains(library.licence.toHtmlEscaped()));
    }
  }

  // Two controls shown together with one Alt key only move the focus between them.
  void altKeysDistinctOnEveryPage() {
    Window w;
    // The pages give way to the menu bar's keys, which must therefore all be known to them.
    QString menuKeys;
    for (const QAction* menu : w.window->menuBar()->actions()) {
      const QChar key = ui::MnemonicKey(menu->text());
      QVERIFY2(ui::MenuBarKeys().contains(key), qPrintable(menu->text()));
      menuKeys += key;
    }
    for (int i = 0; i < w.Pages()->count(); ++i) {
      QWidget* page = w.Pages()->widget(i);
      // A page not opened yet has no controls until it is made.
      if (auto* deferred = qobject_cast<ui::DeferredPage*>(page)) deferred->Made();
      QString keys = menuKeys;
      for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        const QChar key = ui::MnemonicKey(button->text());
        if (key.isNull()) continue;
        QVERIFY2(!keys.contains(key), qPrintable(page->objectName() + ": Alt+" + key + " twice"));
        keys += key;
      }
    }
  }
};

QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
