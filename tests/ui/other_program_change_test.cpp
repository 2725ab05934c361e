// First: see its note on the order of includes.
#include "card_command_log.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "sim/parameter_image.h"
#include "ui/param_page.h"
#include "ui/setpoint_page.h"
#include "ui_fixture.h"

// A page has read the card; a second program at the same card saves another number of
// averages there; then the operator edits a field on the page and saves.
// Whatever chunk the edit falls in, the save fails and the card keeps the other program's
// value: never the page's old number of averages written back beside the edit and reported
// saved. An edit in the same chunk is not sent at all; one in another chunk is, and the read
// back names the field that the card holds otherwise.

using namespace vesmer;
using ui::testing::CardBlock;
using ui::testing::CardCommandLog;
using ui::testing::UiFixture;

namespace {

constexpr uint16_t kOtherAverages = 9;

// Another program writes and saves another number of averages; the built-in rack is this
// program's alone, so the card is changed behind the pages' back.
void OtherProgramSavesOtherAverages(UiFixture& fixture) {
  fixture.rack().WithCard([](sim::Card& card) {
    card.image().SetU16(sim::image::kNumAverages, kOtherAverages);
    card.savedImage().SetU16(sim::image::kNumAverages, kOtherAverages);
  });
}

enum class Where { kParameters, kSetpoint };

struct Saved {
  QString message;
  bool editShownEnabled;
};

// Enters the page, lets the other program save, types `text` into `edit`, leaves it and saves.
Saved EditAfterTheOtherProgram(UiFixture& fixture, Where where, const char* edit,
                               const QString& text) {
  std::unique_ptr<QWidget> page;
  const char* save = nullptr;
  const char* message = nullptr;
  if (where == Where::kParameters) {
    auto params = std::make_unique<ui::ParamPage>(*fixture.context);
    params->ParamSheetEnter();
    page = std::move(params);
    save = "ParamsSave";
    message = "ParamMessage";
  } else {
    auto setpoints = std::make_unique<ui::SetpointPage>(*fixture.context);
    setpoints->SetpointSheetEnter();
    page = std::move(setpoints);
    save = "SaveSetpoints";
    message = "SetpointEditMsg";
  }
  OtherProgramSavesOtherAverages(fixture);
  QLineEdit* field = page->findChild<QLineEdit*>(edit);
  field->setText(text);
  QTest::keyClick(field, Qt::Key_Return);
  page->findChild<QPushButton*>(save)->click();
  return {page->findChild<QLabel*>(message)->text(), field->isEnabled()};
}

}  // namespace

Q_DECLARE_METATYPE(Where)

class OtherProgramChangeTest : public QObject {
  Q_OBJECT

 private slots:
  void theOtherProgramsValuesAreNeverWrittenBack_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    // ROCTimeBase and the first set point's value share their chunk with the number of
    // averages; the tare weight sits in the chunk before it.
    QTest::newRow("Parameters, same chunk") << Where::kParameters << "ROCbaseEdit" << "20" << false;
    QTest::newRow("Setpoint, same chunk") << Where::kSetpoint << "Value1edit" << "321" << false;
    QTest::newRow("Parameters, other chunk")
        << Where::kParameters << "tareweightedit" << "33" << true;
  }
  void theOtherProgramsValuesAreNeverWrittenBack() {
    QFETCH(Where, where);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, sent);
    UiFixture fixture;
    const module::ParameterBlock before = CardBlock(fixture, true);
    CardCommandLog log(fixture, {}, {4, 104});

    const Saved result =
        EditAfterTheOtherProgram(fixture, where, edit.toUtf8().constData(), text);

    QCOMPARE(result.message, QString("Save Failed!        "));
    const module::ParameterBlock card = CardBlock(fixture, true);
    QCOMPARE(card.numAverages, kOtherAverages);
    if (sent) {
      QCOMPARE(log.Count(104), 1);
      QCOMPARE(card.tareWeight, 33.0f);
      QCOMPARE(QString::fromStdString(fixture.state->card.lastStatus().Text()),
               QString("card: card holds other values than written: numAverages"));
      return;
    }
    QCOMPARE(log.Count(104), 0);
    QCOMPARE(log.Count(4), 0);
    QCOMPARE(card.rocTimeBase, before.rocTimeBase);
    QCOMPARE(card.setpoint[0].value, before.setpoint[0].value);
    QCOMPARE(QString::fromStdString(fixture.state->card.lastStatus().Text()),
             QString("card: the card holds other values than when the block was read: "
                         "numAverages: nothing written"));
    // What the page shows is not the card's any more, until its next entry reads the card.
    QVERIFY(!result.editShownEnabled);
    QVERIFY(!fixture.state->parametersRead);
  }
};

QTEST_MAIN(OtherProgramChangeTest)
#include "other_program_change_test.moc"
