/*
 * Checks what becomes of a parameter change that reached a card but was never saved. Some tests
 * leave such a change on a simulated card, with its entry in a history log, then answer the
 * question about it and compare the values the card holds with those it has saved. Others build or
 * alter the entry by hand and look only at the dialog's text, buttons and size. Answers come from
 * a callback, from direct clicks, or from a timer that plays the operator while the main window
 * runs.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <utility>

#include "app/main_window.h"
#include "module/address_change.h"
#include "module/block_transfers.h"
#include "module/history_log.h"
#include "module/startup.h"
#include "module/unfinished_change.h"
#include "rack_window_services.h"
#include "settings/address_builder.h"
#include "settings/settings_file.h"
#include "sim/card.h"
#include "sim/parameter_image.h"
#include "support/unfinished_change.h"
#include "ui/unfinished_change_dialog.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::UnfinishedChangeDialog;
using ui::testing::UiFixture;

namespace {

// Has to differ from the card's own value, or saving and rolling back would look alike. 7.5 is
// exact in binary floating point, so the tests can compare it with plain equality.
constexpr float kNewMotionTolerance = 7.5f;

// A card reached again after a program died between the chunks of a change and its save.
class Rig {
 public:
  // The old tolerance is taken after the block is read and before the change is left, since it is
  // the value a roll-back must bring back. qFatal ends the program, so no test goes on with a
  // half-made setup.
  Rig() {
    fixture.state->history = &log;
    fixture.state->program = "vesmer test";
    if (!module::ReadParameterBlock(*fixture.state).ok()) qFatal("the virtual card did not answer");
    oldMotionTolerance = fixture.state->block.motionTolerance;
    if (!test_support::LeaveUnfinishedChange(*fixture.state, [](module::ParameterBlock& block) {
          block.motionTolerance = kNewMotionTolerance;
        })) {
      qFatal("the change was not left unfinished");
    }
  }
  // The first value is the one the card holds now, the second the one it has saved. An unfinished
  // change shows as two different values, a settled one as two equal ones.
  std::pair<float, float> CardMotionTolerance() {
    return test_support::CardMotionTolerance(fixture.rack());
  }
  // Taking back() needs at least one change in the log; the constructor has already left one
  // there.
  std::string LastKind() {
    std::vector<module::HistoryLine> lines;
    log.Read(lines);
    return module::CollectChanges(lines).back().kind;
  }

  UiFixture fixture;
  // Declared after the fixture because its path comes from the fixture's configuration folder,
  // which must exist first.
  module::HistoryLog log{fixture.ConfigPath("history.log")};
  float oldMotionTolerance = 0;
};

}  // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. The macro must stand
// outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(UnfinishedChangeDialog::Choice)

class UnfinishedChangeDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this with the test of the same name less "_data" and runs that test once per
  // row. "Later" expects the kind "parameters" because it adds no change to the history, so the
  // original one is still the last. Its keepsNew is not read, as that branch returns early.
  void eachAnswerLeavesTheCardAsChosen_data() {
    QTest::addColumn<UnfinishedChangeDialog::Choice>("choice");
    QTest::addColumn<bool>("keepsNew");
    QTest::addColumn<QString>("kind");
    QTest::newRow("later") << UnfinishedChangeDialog::kLater << false << "parameters";
    QTest::newRow("save") << UnfinishedChangeDialog::kSaveAsHeld << true
                          << "unfinished change saved";
    QTest::newRow("roll back") << UnfinishedChangeDialog::kRollBack << false
                               << "unfinished change rolled back";
  }
  void eachAnswerLeavesTheCardAsChosen() {
    QFETCH(UnfinishedChangeDialog::Choice, choice);
    QFETCH(bool, keepsNew);
    QFETCH(QString, kind);
    Rig rig;
    std::optional<module::ChangeEntry> asked;
    const ui::UnfinishedChangeOutcome outcome =
        ui::OfferUnfinishedChange(*rig.fixture.context, [&](const module::ChangeEntry& change) {
          asked = change;
          return choice;
        });
    QVERIFY(outcome.asked);
    QVERIFY(asked.has_value());
    QCOMPARE(asked->line, 1);
    QCOMPARE(QString::fromStdString(rig.LastKind()), kind);
    // Putting the question off must change nothing: the card holds 7.5, its saved value is still
    // the old one, and the change can still be found. The checks below are for settled changes,
    // hence the return.
    if (choice == UnfinishedChangeDialog::kLater) {
      QVERIFY(outcome.message.isEmpty());
      QCOMPARE(rig.CardMotionTolerance(), std::pair(kNewMotionTolerance, rig.oldMotionTolerance));
      QVERIFY(module::FindUnfinishedChange(*rig.fixture.state).has_value());
      return;
    }
    QVERIFY2(outcome.done, qPrintable(outcome.message));
    // Either answer must make both values agree: saving gives 7.5 and 7.5, rolling back gives the
    // old value twice.
    const float kept = keepsNew ? kNewMotionTolerance : rig.oldMotionTolerance;
    QCOMPARE(rig.CardMotionTolerance(), std::pair(kept, kept));
    // Settled: the next contact asks nothing.
    bool askedAgain = false;
    // The returned answer matters only if the callback runs, which is the failure looked for here.
    ui::OfferUnfinishedChange(*rig.fixture.context, [&](const module::ChangeEntry&) {
      askedAgain = true;
      return UnfinishedChangeDialog::kLater;
    });
    QVERIFY(!askedAgain);
  }

  void theWindowAsksOnceItHasReachedTheCard() {
    vesmer::testing::RackWindowServices services;
    {
      // The run before, which died between the chunks and the save.
      platform::TimerQueue timers(services.clock);
      // The drivers share the rack with services, so the card keeps its unsaved value when this
      // block ends and its drivers and state are destroyed. The window then meets the same card.
      simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers(
          {}, services.clock, {services.rack, simdriver::SimulatorTransport::Delivery::kInline});
      module::RunState state(*drivers.library, timers);
      module::HistoryLog log(services.dir.filePath("history.log").toStdString());
      state.history = &log;
      state.program = "vesmer test";
      const settings::SettingsFile settingsFile(services.dir.filePath("Talvo.ini").toStdString());
      module::StartUp(state, settingsFile, services.dir.filePath("dtsa.txt").toStdString());
      QCOMPARE(module::FirstContact(state), std::string());
      QVERIFY(module::ReadParameterBlock(state).ok());
      QVERIFY(test_support::LeaveUnfinishedChange(state, [](module::ParameterBlock& block) {
        block.motionTolerance = kNewMotionTolerance;
      }));
      // No fixture destructor does this here, so the session is closed by hand before the state
      // and drivers go.
      state.CloseLinkSession();
    }
    app::TForm1 window(services.Make());
    // The operator: Save, then OK to what came of it.
    QStringList seen;
    // A modal dialog runs its own event loop and holds up the code that opened it, but timers
    // still fire inside that loop. The timer must therefore be started before the window is shown.
    // With no modal widget open both casts give null and the tick does nothing.
    QTimer operatorAnswers;
    operatorAnswers.setInterval(10);
    connect(&operatorAnswers, &QTimer::timeout, this, [&seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<UnfinishedChangeDialog*>(modal)) {
        seen << "asked";
        question->SaveAsHeld()->click();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen << box->text();
        box->accept();
      }
    });
    operatorAnswers.start();
    window.show();
    // Processes events until two entries have arrived, the question and the message after it, for
    // at most two minutes. The texts are compared afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 120000);
    QCOMPARE(seen, (QStringList{"asked", "The card has saved the values it holds."}));
    // Reads the saved image, because the card already held 7.5 before the window opened; only the
    // saved value shows that the click took effect.
    const float saved = services.rack->WithCard(
        [](sim::Card& c) { return c.savedImage().Float(sim::image::kMotionTolerance); });
    QCOMPARE(saved, kNewMotionTolerance);
  }

  // A second card in the rack: reached after Comm Setup moves to its slot, it is asked about
  // its own change; the first card, answered "Later", is not asked again in this run.
  void eachCardReachedIsAskedAboutItsOwnChangeOnce() {
    vesmer::testing::RackWindowServices services;
    // The rack is replaced before the drivers and the window are made, so both work on the one
    // with the second card.
    services.rack = std::make_shared<sim::Rack>(sim::RackConfig{.moreCardSlots = {5}});
    {
      // The run before left a change unfinished on the card in slot 3 (line 1 of the history),
      // then one on the card in slot 5 (line 2).
      platform::TimerQueue timers(services.clock);
      simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers(
          {}, services.clock, {services.rack, simdriver::SimulatorTransport::Delivery::kInline});
      module::RunState state(*drivers.library, timers);
      module::HistoryLog log(services.dir.filePath("history.log").toStdString());
      state.history = &log;
      state.program = "vesmer test";
      const settings::SettingsFile settingsFile(services.dir.filePath("Talvo.ini").toStdString());
      module::StartUp(state, settingsFile, services.dir.filePath("dtsa.txt").toStdString());
      QCOMPARE(module::FirstContact(state), std::string());
      for (const int slot : {3, 5}) {
        module::ChangeConnection(state, [&] {
          state.settings().Slot = slot;
          // The destination is derived from the settings, so it has to be rebuilt after the slot
          // is set; otherwise the following calls would still go to the previous card.
          settings::BuildAddressFromSettings(state.settings(), state.destination());
        });
        QVERIFY(module::ReadParameterBlock(state).ok());
        QVERIFY(test_support::LeaveUnfinishedChange(state, [](module::ParameterBlock& block) {
          block.motionTolerance = kNewMotionTolerance;
        }));
      }
      state.CloseLinkSession();
    }
    app::TForm1 window(services.Make());
    // The operator: "Later" to the card of line 1, Save to any other, OK to what came of it.
    QStringList seen;
    QTimer operatorAnswers;
    operatorAnswers.setInterval(10);
    connect(&operatorAnswers, &QTimer::timeout, this, [&seen] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<UnfinishedChangeDialog*>(modal)) {
        const QString text = question->findChild<QLabel*>("Description")->text();
        const bool first = text.contains(", line 1 of the change history");
        seen << (first ? "asked line 1" : "asked another");
        (first ? question->Later() : question->SaveAsHeld())->click();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen << box->text();
        box->accept();
      }
    });
    operatorAnswers.start();
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(seen, QStringList{"asked line 1"}, 120000);

    auto* pages = window.findChild<QTabWidget*>("PageControl");
    // Moves to another card as an operator would: opens the communication page, enters the slot,
    // then switches to the parameters page, which makes the program talk to the card.
    const auto reachSlot = [&](const char* slot) {
      pages->setCurrentIndex(pages->indexOf(pages->findChild<QWidget*>("CommSheet")));
      auto* edit = pages->currentWidget()->findChild<QLineEdit*>("SlotEdit");
      QVERIFY(edit);
      edit->setFocus();
      edit->setText(slot);
      // Setting the text from code does not count as a finished entry for a line edit; pressing
      // Return does.
      QTest::keyClick(edit, Qt::Key_Return);
      // The Parameters page reads the card now addressed.
      pages->setCurrentIndex(pages->indexOf(pages->findChild<QWidget*>("ParamSheet")));
    };
    reachSlot("5");
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 120000);
    QCOMPARE(seen, (QStringList{"asked line 1", "asked another",
                                "The card has saved the values it holds."}));
    // Gives the held and the saved tolerance of the card in the given slot, in that order.
    const auto motionTolerance = [&](int slot) {
      return services.rack->WithCardIn(slot, [](sim::Card& c) {
        return std::pair{c.image().Float(sim::image::kMotionTolerance),
                         c.savedImage().Float(sim::image::kMotionTolerance)};
      });
    };
    QCOMPARE(motionTolerance(5), std::pair(kNewMotionTolerance, kNewMotionTolerance));

    reachSlot("3");
    auto* check = window.findChild<QTimer*>("UnfinishedChangeCheck");
    QVERIFY(check);
    // A question that never comes cannot be waited for, so the test waits until the check's timer
    // has stopped and then confirms that the list still has its three entries.
    QTRY_VERIFY_WITH_TIMEOUT(!check->isActive(), 120000);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(motionTolerance(3).first, kNewMotionTolerance);
    // The old value was not recorded in this test, so it is enough that the saved one is not 7.5
    // while the held one is: "Later" left the card alone.
    QVERIFY(motionTolerance(3).second != kNewMotionTolerance);
  }

  // A save whose link broke after its first chunk: the fields that reached the card, and why
  // it ended.
  void aChangeThatFailedPartWayNamesWhatReachedTheCard() {
    module::ChangeEntry change;
    change.line = 4;
    change.outcomeLine = 5;
    change.kind = "parameters";
    change.outcome = "failed";
    change.cause = "card: no answer within 5 s";
    change.changes = {{"tareWeight", "Tare Weight", "0.000 lbs", "5.000 lbs"},
                      {"capacity", "Capacity", "1000.000 lbs", "2000.000 lbs"}};
    // Two fields were to change but only the first was acknowledged, so the text must name Tare
    // Weight and leave out Capacity.
    change.acknowledged = {change.changes[0]};
    UnfinishedChangeDialog dialog(change);
    const QString text = dialog.findChild<QLabel*>("Description")->text();
    QVERIFY2(text.startsWith("A change of this card failed part-way"), qPrintable(text));
    QVERIFY2(text.contains("Parameters, line 4 of the change history"), qPrintable(text));
    QVERIFY2(text.contains("Tare Weight: 0.000 lbs -> 5.000 lbs"), qPrintable(text));
    QVERIFY2(!text.contains("Capacity"), qPrintable(text));
    QVERIFY2(text.endsWith("card: no answer within 5 s"), qPrintable(text));
    // A stray Return then picks the answer that leaves the card as it is.
    QVERIFY(dialog.Later()->isDefault());
  }

  void theDialogNamesTheChangeAndItsWriteBackNeedsTheRecordedImage() {
    Rig rig;
    std::optional<module::ChangeEntry> change = module::FindUnfinishedChange(*rig.fixture.state);
    QVERIFY(change.has_value());
    {
      UnfinishedChangeDialog dialog(*change);
      const QString text = dialog.findChild<QLabel*>("Description")->text();
      QVERIFY2(text.contains("Parameters, line 1 of the change history"), qPrintable(text));
      QVERIFY2(text.contains(QString::fromStdString(change->user)), qPrintable(text));
      QVERIFY2(text.contains("-> 7.5"), qPrintable(text));
      QVERIFY(dialog.RollBack()->isEnabled());
      QVERIFY(dialog.Later()->isDefault());
      // click() works on a dialog that was never shown, but does nothing on a disabled button, so
      // the enabled check comes first.
      dialog.RollBack()->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(dialog.choice(), UnfinishedChangeDialog::kRollBack);
    }
    // Rolling back needs the recorded earlier image. With text that is no image in its place the
    // button must be disabled, while "Later" still works.
    change->before = "not an image";
    UnfinishedChangeDialog dialog(*change);
    QVERIFY(!dialog.RollBack()->isEnabled());
    dialog.Later()->click();
    QCOMPARE(dialog.choice(), UnfinishedChangeDialog::kLater);
  }

  // A restore from another card's file changes most fields: the answers stay on the screen.
  void aChangeOfEveryFieldLeavesTheAnswersOnTheScreen() {
    module::ChangeEntry change;
    change.kind = "restore";
    // Seventy rows stand for a change far longer than usual, to show that the list cannot push the
    // buttons off the screen.
    for (int field = 0; field < 70; ++field) {
      const std::string name = "Field " + std::to_string(field);
      change.changes.push_back({name, name, "0.000", "12.500"});
    }
    UnfinishedChangeDialog dialog(change);
    dialog.show();
    // The layout gives widgets their final geometry when the dialog is shown, so sizes are
    // measured only after this.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(dialog.height() <= screen.height(),
             qPrintable(QString("%1 px on %2 px").arg(dialog.height()).arg(screen.height())));
    QVERIFY(dialog.Later()->isVisible());
    // bottom() is the last pixel row, top + height - 1: a button at 560 that is 30 high ends at
    // 589, inside a dialog 600 high.
    QVERIFY(dialog.Later()->geometry().bottom() < dialog.height());
  }
};

// Creates the application object the widgets need and runs the private slots in the order they are
// declared. The moc output is included below because the Q_OBJECT class lives in a source file,
// not a header.
QTEST_MAIN(UnfinishedChangeDialogTest)
#include "unfinished_change_dialog_test.moc"
