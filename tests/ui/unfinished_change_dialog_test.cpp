#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <utility>

#include "app/main_window.h"
#include "module/block_transfers.h"
#include "module/history_log.h"
#include "module/startup.h"
#include "module/unfinished_change.h"
#include "rack_window_services.h"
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

constexpr float kNewMotionTolerance = 7.5f;

// A card reached again after a program died between the chunks of a change and its save.
class Rig {
 public:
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
  std::pair<float, float> CardMotionTolerance() {
    return test_support::CardMotionTolerance(fixture.rack());
  }
  std::string LastKind() {
    std::vector<module::HistoryLine> lines;
    log.Read(lines);
    return module::CollectChanges(lines).back().kind;
  }

  UiFixture fixture;
  module::HistoryLog log{fixture.ConfigPath("history.log")};
  float oldMotionTolerance = 0;
};

}  // namespace

Q_DECLARE_METATYPE(UnfinishedChangeDialog::Choice)

class UnfinishedChangeDialogTest : public QObject {
  Q_OBJECT

 private slots:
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
    if (choice == UnfinishedChangeDialog::kLater) {
      QVERIFY(outcome.message.isEmpty());
      QCOMPARE(rig.CardMotionTolerance(), std::pair(kNewMotionTolerance, rig.oldMotionTolerance));
      QVERIFY(module::FindUnfinishedChange(*rig.fixture.state).has_value());
      return;
    }
    QVERIFY2(outcome.done, qPrintable(outcome.message));
    const float kept = keepsNew ? kNewMotionTolerance : rig.oldMotionTolerance;
    QCOMPARE(rig.CardMotionTolerance(), std::pair(kept, kept));
    // Settled: the next contact asks nothing.
    bool askedAgain = false;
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
      state.CloseLinkSession();
    }
    app::TForm1 window(services.Make());
    // The operator: Save, then OK to what came of it.
    QStringList seen;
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
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 120000);
    QCOMPARE(seen, (QStringList{"asked", "The card has saved the values it holds."}));
    const float saved = services.rack->WithCard(
        [](sim::Card& c) { return c.savedImage().Float(sim::image::kMotionTolerance); });
    QCOMPARE(saved, kNewMotionTolerance);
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
      dialog.RollBack()->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(dialog.choice(), UnfinishedChangeDialog::kRollBack);
    }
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
    for (int field = 0; field < 70; ++field) {
      const std::string name = "Field " + std::to_string(field);
      change.changes.push_back({name, name, "0.000", "12.500"});
    }
    UnfinishedChangeDialog dialog(change);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(dialog.height() <= screen.height(),
             qPrintable(QString("%1 px on %2 px").arg(dialog.height()).arg(screen.height())));
    QVERIFY(dialog.Later()->isVisible());
    QVERIFY(dialog.Later()->geometry().bottom() < dialog.height());
  }
};

QTEST_MAIN(UnfinishedChangeDialogTest)
#include "unfinished_change_dialog_test.moc"
