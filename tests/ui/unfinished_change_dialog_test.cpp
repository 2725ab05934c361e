#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>
#include <utility>

#include "module/block_transfers.h"
#include "module/history_log.h"
#include "module/unfinished_change.h"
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
  // The motion tolerance the card works with, and the one it keeps over a power-up.
  std::pair<float, float> CardMotionTolerance() {
    return fixture.rack().WithCard([](sim::Card& c) {
      return std::pair{c.image().Float(sim::image::kMotionTolerance),
                       c.savedImage().Float(sim::image::kMotionTolerance)};
    });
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
};

QTEST_MAIN(UnfinishedChangeDialogTest)
#include "unfinished_change_dialog_test.moc"
