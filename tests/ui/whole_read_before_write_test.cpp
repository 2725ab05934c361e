// First: see its note on the order of includes.
#include "card_command_log.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sstream>

#include "module/parameter_backup.h"
#include "cli/cli.h"
#include "sim/parameter_image.h"
#include "simdriver/simulated_drivers.h"
#include "ui/calibrate_page.h"
#include "ui/param_page.h"
#include "ui/setpoint_page.h"
#include "ui_fixture.h"

// The card stops answering in the middle of a read of the parameter block and then answers
// again. Whatever is asked to write next, from a page or from vesmer-cli, the card takes no
// write, no calibration and no save: the block in hand is not the card's.

using namespace vesmer;
using ui::CalibratePage;
using ui::testing::CardBlock;
using ui::testing::CardBytes;
using ui::testing::CardCommandLog;
using ui::testing::UiFixture;

namespace {

enum class Writer { kParameters, kSetpoint, kY4Step, kHardLowStep, kHardSpanStep, kSoftStep, kCli };

// The commands that change what the card holds, and the chunk reads.
const std::vector<uint16_t> kLogged = {4, 104, 105, 100, 101, 102, 108};
const uint16_t kChangingCodes[] = {4, 104, 100, 101, 102, 108};

int ChangingCommands(const CardCommandLog& log) {
  int count = 0;
  for (const uint16_t code : kChangingCodes) count += log.Count(code);
  return count;
}

void Type(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The Calibrate page entered while the card is silent, then, the card answering again, the
// operator's way to the step: a method chosen (which enables the buttons again), its entries
// typed, its button clicked. Returns CalMessage.
QString CalibrationStep(UiFixture& fixture, CardCommandLog& log, Writer writer) {
  CalibratePage page(*fixture.context);
  page.CalibrateSheetEnter();
  log.Speak();
  const auto method = [&page](int index) {
    return page.findChild<QGroupBox*>("CalMethod")->findChildren<QRadioButton*>().at(index);
  };
  const auto edit = [&page](const char* name) { return page.findChild<QLineEdit*>(name); };
  switch (writer) {
    case Writer::kY4Step:
      method(CalibratePage::kHardMethod)->click();
      method(CalibratePage::kY4Method)->click();
      break;
    case Writer::kSoftStep:
      method(CalibratePage::kSoftMethod)->click();
      edit("CapacityEdit")->setText("1000");
      edit("VeqEdit")->setText("2");
      break;
    default:
      method(CalibratePage::kHardMethod)->click();
      Type(edit("spanweightedit"), "100");
      break;
  }
  // A button left disabled would take no click, and CalMessage would keep the instructions.
  page.findChild<QPushButton*>(writer == Writer::kHardSpanStep ? "CalHigh" : "CalLow")->click();
  return page.findChild<QPlainTextEdit*>("CalMessage")->toPlainText();
}

// vesmer-cli restore of a backup that differs from the card, on the same virtual rack.
// Returns the output; `exitCode` gets the exit code.
QString CliRestore(UiFixture& fixture, int& exitCode) {
  module::ParameterImage backup{};
  module::BackupOrigin origin;
  fixture.rack().WithCard([&](sim::Card& card) {
    const auto bytes = card.image().bytes();
    std::copy(bytes.begin(), bytes.end(), backup.begin());
    origin.serialNumber = card.factory().serialNumber;
  });
  backup[sim::image::kNumAverages] = 9;
  const QString path = QString::fromStdString(fixture.ConfigPath("card.backup"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(QByteArray::fromStdString(module::BackupText(backup, origin)));
  file.close();

  simdriver::SimulatedDrivers drivers = simdriver::SetUpDrivers(
      {}, fixture.clock, {fixture.rack_, simdriver::SimulatorTransport::Delivery::kInline});
  std::ostringstream out, err;
  cli::CliEnvironment env{out, err, fixture.clock, *drivers.library};
  env.dtsaPath = fixture.ConfigPath("dtsa.txt");
  exitCode = cli::RunCli({"restore", path.toStdString()}, env);
  return QString::fromStdString(out.str()).trimmed();
}

}  // namespace

Q_DECLARE_METATYPE(Writer)

class WholeReadBeforeWriteTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingIsWrittenAfterAReadThatBrokeOff_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("silentChunk");  // the start of the chunk the card leaves unanswered
    const std::pair<const char*, Writer> writers[] = {
        {"Parameters Save", Writer::kParameters},  {"Setpoint Save", Writer::kSetpoint},
        {"Y4 calibration", Writer::kY4Step},       {"hard low step", Writer::kHardLowStep},
        {"hard span step", Writer::kHardSpanStep}, {"soft calibration", Writer::kSoftStep},
        {"vesmer-cli restore", Writer::kCli}};
    const std::pair<const char*, int> chunks[] = {{"first", 0}, {"third", 64}};
    for (const auto& [writerName, writer] : writers) {
      for (const auto& [chunkName, start] : chunks) {
        QTest::addRow("%s, %s chunk unanswered", writerName, chunkName) << writer << start;
      }
    }
  }
  void nothingIsWrittenAfterAReadThatBrokeOff() {
    QFETCH(Writer, writer);
    QFETCH(int, silentChunk);
    UiFixture fixture;
    CardCommandLog log(fixture, {}, kLogged);
    const std::vector<uint8_t> cardBefore = CardBytes(fixture);
    const module::ParameterBlock savedBefore = CardBlock(fixture, true);
    log.SilenceAt(105, static_cast<uint16_t>(silentChunk));

    QString message;
    int exitCode = 0;
    switch (writer) {
      case Writer::kParameters: {
        ui::ParamPage page(*fixture.context);
        page.ParamSheetEnter();
        log.Speak();
        page.findChild<QPushButton*>("ParamsSave")->click();
        message = page.findChild<QLabel*>("ParamMessage")->text();
        break;
      }
      case Writer::kSetpoint: {
        ui::SetpointPage page(*fixture.context);
        page.SetpointSheetEnter();
        log.Speak();
        page.findChild<QPushButton*>("SaveSetpoints")->click();
        message = page.findChild<QLabel*>("SetpointEditMsg")->text();
        break;
      }
      case Writer::kCli:
        message = CliRestore(fixture, exitCode);
        QCOMPARE(exitCode, 1);
        break;
      default: message = CalibrationStep(fixture, log, writer); break;
    }

    QCOMPARE(message, QString("Communication Failure!"));
    QCOMPARE(log.Count(105), 1 + silentChunk / 32);
    QCOMPARE(ChangingCommands(log), 0);
    QVERIFY(CardBytes(fixture) == cardBefore);
    QVERIFY(CardBlock(fixture, true) == savedBefore);
  }

  // A read that fails after a whole one bars the writes too, until a page entry reads the
  // block whole again; the edit made on the block in doubt gives way to the card's value.
  void aLaterFailedReadBarsWritesUntilTheNextWholeRead() {
    UiFixture fixture;
    ui::SetpointPage page(*fixture.context);
    CardCommandLog log(fixture, {}, kLogged);
    const auto message = [&page] { return page.findChild<QLabel*>("SetpointEditMsg")->text(); };
    QLineEdit* value = page.findChild<QLineEdit*>("Value1edit");
    page.SetpointSheetEnter();
    Type(value, "321");

    log.SilenceAt(105, 64);
    page.CancelSetpointsClick();
    QCOMPARE(message(), QString("Communication Failure!"));
    log.Speak();
    log.Clear();
    page.SaveSetpointsClick();
    QCOMPARE(message(), QString("Communication Failure!"));
    QVERIFY(log.taken().empty());

    page.SetpointSheetEnter();
    QCOMPARE(log.Count(105), 6);
    QCOMPARE(value->text(), QString("   500.000 lbs"));
    page.SaveSetpointsClick();
    QCOMPARE(message(), QString("Parameters Saved    "));
    QCOMPARE(log.Count(104), 0);
    QCOMPARE(log.Count(4), 1);
  }
};

QTEST_MAIN(WholeReadBeforeWriteTest)
#include "whole_read_before_write_test.moc"
