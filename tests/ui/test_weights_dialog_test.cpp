#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <optional>
#include <vector>

#include "module/block_transfers.h"
#include "module/change_history.h"
#include "module/change_list.h"
#include "module/history_log.h"
#include "sim/card.h"
#include "ui/test_weights_dialog.h"
#include "ui_fixture.h"

using namespace vesmer;
using ui::TestWeightsDialog;
using ui::testing::UiFixture;

namespace {

sim::RackConfig WithErrors(double linearityLb, std::vector<double> cornerPercent) {
  sim::RackConfig config;
  config.linearityLb = linearityLb;
  config.cornerPercent = std::move(cornerPercent);
  return config;
}

// The dialog over a virtual card of 1000 lbs capacity whose changes go to a history of its own.
class Rig {
 public:
  explicit Rig(sim::RackConfig config = {}) : fixture(config), log(fixture.ConfigPath("history.log")) {
    fixture.state->history = &log;
    fixture.state->program = "vesmer test";
    if (!module::ReadParameterBlock(*fixture.state).ok()) qFatal("the virtual card did not answer");
    module::WireToMemory(fixture.state->image, card);
    dialog = std::make_unique<TestWeightsDialog>(*fixture.context, timer, card);
  }

  // Places what the step asks for, says so, and follows the poll until the step is judged.
  bool DoStep() {
    const module::TestStep& step = *dialog->Run()->current();
    fixture.rack().WithCard([&](sim::Card& c) {
      c.scale().SetAppliedWeight(step.load);
      c.scale().PlaceOver(step.kind == module::StepKind::kEccentricity
                              ? std::optional<size_t>(step.number - 1)
                              : std::nullopt);
    });
    const size_t judged = dialog->Run()->results().size();
    dialog->Weigh()->click();
    return FollowPollUntil([&] { return dialog->Run()->results().size() > judged; });
  }
  template <typename Done>
  bool FollowPollUntil(Done done) {
    // Bounded by polls, not by time: a scale that never settles ends the loop too.
    for (int poll = 0; poll < 500 && !done(); ++poll) {
      fixture.clock.Advance(TestWeightsDialog::kPollInterval);
      fixture.timers.DispatchPendingTimers();
    }
    return done();
  }
  void Start(const QString& loads, const QString& eccentricity) {
    dialog->Interval()->setText("0.5");
    dialog->Loads()->setText(loads);
    dialog->RepeatabilityLoad()->setText("500");
    dialog->EccentricityLoad()->setText(eccentricity);
    dialog->Start()->click();
  }
  // The steps the results table marks FAIL, by name and load.
  QStringList Failed() const {
    QStringList failed;
    const QTableWidget* table = dialog->Results();
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->item(row, 5)->text() == "FAIL") {
        failed << table->item(row, 0)->text() + " " + table->item(row, 1)->text();
      }
    }
    return failed;
  }
  std::vector<module::HistoryLine> History() const {
    std::vector<module::HistoryLine> lines;
    log.Read(lines);
    return lines;
  }

  UiFixture fixture;
  module::HistoryLog log;
  module::ParameterBlock card;
  platform::TimerQueue::TimerId timer = fixture.timers.Add(
      TestWeightsDialog::kPollInterval, false, [this] { dialog->PollTick(); });
  std::unique_ptr<TestWeightsDialog> dialog;
};

}  // namespace

class TestWeightsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void setUpStartsFromTheCardsCapacity() {
    Rig rig;
    QCOMPARE(rig.dialog->Max()->text(), "1000.000");
    QCOMPARE(rig.dialog->Loads()->text(), "0; 250; 500; 750; 1000");
    QCOMPARE(rig.dialog->Message()->text(), "The test will be kept in the change history as found.");
    QVERIFY(!rig.dialog->ToleranceValue()->isEnabled());
    rig.dialog->Tolerance()->setCurrentIndex(TestWeightsDialog::kPercentOfLoad);
    QVERIFY(rig.dialog->ToleranceValue()->isEnabled());
  }

  void rowLabelsTakeTheFocusToTheirEntry_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Tolerance") << int(Qt::Key_T) << "Tolerance";
    QTest::newRow("Max") << int(Qt::Key_M) << "Max";
    QTest::newRow("Load sensors") << int(Qt::Key_S) << "Sensors";
    QTest::newRow("Loads") << int(Qt::Key_L) << "Loads";
    QTest::newRow("Repeatability load") << int(Qt::Key_R) << "RepeatabilityLoad";
    QTest::newRow("Eccentricity load") << int(Qt::Key_E) << "EccentricityLoad";
    QTest::newRow("Test weights") << int(Qt::Key_G) << "Weights";
  }
  void rowLabelsTakeTheFocusToTheirEntry() {
    QFETCH(int, key);
    QFETCH(QString, entry);
    Rig rig;
    rig.dialog->show();
    rig.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.dialog.get()));
    QTest::keyClick(rig.dialog.get(), Qt::Key(key), Qt::AltModifier);
    QVERIFY(rig.dialog->focusWidget());
    QCOMPARE(rig.dialog->focusWidget()->objectName(), entry);
  }

  void aTestAfterACalibrationIsKeptAsLeft() {
    Rig rig;
    {
      module::CardChange calibration(*rig.fixture.state, module::change_kind::kCalibration);
      calibration.Finish({});
    }
    TestWeightsDialog after(*rig.fixture.context, rig.timer, rig.card);
    QCOMPARE(after.Message()->text(), "The test will be kept in the change history as left.");
  }

  void aSetUpThatMakesNoTestIsToldAndNothingStarts() {
    Rig rig;
    rig.dialog->Interval()->setText("0.5 lb");
    rig.dialog->Start()->click();
    QCOMPARE(rig.dialog->Message()->text(), "Scale interval e: \"0.5 lb\" is not a number");
    QVERIFY(rig.dialog->Run() == nullptr);
    QVERIFY(rig.dialog->Start()->isEnabled());
  }

  void eachScaleErrorFailsTheStepsWhereItExceedsTheMpe_data() {
    QTest::addColumn<double>("linearity");
    QTest::addColumn<std::vector<double>>("corners");
    QTest::addColumn<QStringList>("failed");
    QTest::newRow("a true scale") << 0.0 << std::vector<double>{} << QStringList{};
    // 1 lb at 1000 lbs with the square of the load: 0.25 at 500 passes its 0.5, 0.5625 at 750
    // does not.
    QTest::newRow("linearity") << 1.0 << std::vector<double>{}
                               << QStringList{"increasing 750.000", "increasing 1000.000",
                                              "decreasing 750.000"};
    // 0.3 % on the second sensor: 0.375 lbs with 500 centred, 0.7 with 333 over it.
    QTest::newRow("a corner") << 0.0 << std::vector<double>{0, 0.3}
                              << QStringList{"eccentricity, sensor 2 333.000"};
  }
  void eachScaleErrorFailsTheStepsWhereItExceedsTheMpe() {
    QFETCH(double, linearity);
    QFETCH(std::vector<double>, corners);
    QFETCH(QStringList, failed);
    Rig rig(WithErrors(linearity, corners));
    rig.Start(linearity > 0 ? "0 250 500 750 1000" : "0; 250; 500", "333");
    const size_t steps = rig.dialog->Run()->steps().size();
    for (size_t i = 0; i < steps; ++i) QVERIFY2(rig.DoStep(), qPrintable(QString::number(i)));
    QCOMPARE(rig.Failed(), failed);
    const bool pass = failed.isEmpty();
    QCOMPARE(rig.dialog->Verdict()->text(), pass ? "Verdict: PASS" : "Verdict: FAIL");
    QCOMPARE(rig.dialog->Message()->text(), "Kept in the change history, as found.");
    const std::vector<module::HistoryLine> history = rig.History();
    QVERIFY(!history.empty());
    const module::HistoryRecord& kept = history.back().record;
    QCOMPARE(kept.value("kind", ""), "weight test");
    QCOMPARE(kept.value("verdict", ""), pass ? "PASS" : "FAIL");
    QCOMPARE(kept["steps"].size(), steps);
  }

  void aClickDuringTheWaitIsNotTakenForTheNextStepsLoad() {
    Rig rig;
    rig.Start("0; 500", "");
    rig.dialog->Weigh()->click();
    QVERIFY(rig.dialog->Run()->waiting());
    QVERIFY(!rig.dialog->Weigh()->isEnabled());
    rig.dialog->Weigh()->click();  // the operator, impatient
    QVERIFY(rig.FollowPollUntil([&] { return rig.dialog->Run()->results().size() == 1; }));
    // The next step waits for its own load; the scale still reads the zero of the step before.
    QVERIFY(!rig.dialog->Run()->waiting());
    QVERIFY(rig.dialog->Weigh()->isEnabled());
    QCOMPARE(rig.dialog->Instruction()->text(), "Place 500.000 lbs, then click Weigh");
    rig.fixture.clock.Advance(std::chrono::seconds(5));
    rig.fixture.timers.DispatchPendingTimers();
    QCOMPARE(rig.dialog->Run()->results().size(), size_t{1});
  }

  void aReadingThatFailsAsksForTheStepAgain() {
    Rig rig;
    rig.Start("0; 500", "");
    rig.fixture.rack().WithCard([](sim::Card& c) { c.faults().silent = true; });
    rig.dialog->Weigh()->click();
    QVERIFY(rig.FollowPollUntil([&] { return !rig.dialog->Run()->waiting(); }));
    QVERIFY(rig.dialog->Run()->results().empty());
    QCOMPARE(rig.dialog->Message()->text(), "Communication Failure! Click Weigh to read again.");
    rig.fixture.rack().WithCard([](sim::Card& c) { c.faults().silent = false; });
    QVERIFY(rig.DoStep());
    QCOMPARE(rig.dialog->Run()->results().size(), size_t{1});
  }
};

QTEST_MAIN(TestWeightsDialogTest)
#include "test_weights_dialog_test.moc"
