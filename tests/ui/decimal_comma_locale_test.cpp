// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword.
#include "sim/card.h"
#include "sim/wire.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "settings/number_text.h"
#include "ui/comm_page.h"
#include "ui/live_weight_page.h"
#include "ui_fixture.h"

// The pages under an operator locale with a decimal comma. QApplication takes the process
// locale from the environment, so the program starts with LC_ALL set to such a locale.

using namespace vesmer;
using ui::testing::UiFixture;

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

std::string PrintfText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace

class DecimalCommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Without the locale this test would prove nothing: scripts/install-deps generates it.
    QVERIFY2(PrintfText(1.5) == "1,500",
             "de_DE.UTF-8 is not in effect: generate it (scripts/install-deps)");
    QCOMPARE(QLocale().decimalPoint(), QString(","));
  }

  void liveWeightShowsAndReadsBackPoints() {
    UiFixture fixture;
    ui::LiveWeightPage page(*fixture.context);
    fixture.rack().WithCard([](sim::Card& card) {
      card.SetHandler(107, [](sim::CardState&, const sim::CardCommand&) {
        std::vector<uint8_t> data;
        for (float value : {100.0f, 100.0f, 0.5f, 10.0f}) sim::wire::AppendFloat(data, value);
        sim::wire::Append16(data, 0);  // kilograms
        sim::wire::Append32(data, 0);
        sim::wire::Append16(data, 0);
        return sim::CardAnswer{0, data};
      });
    });
    page.LiveWeightSheetEnter();
    page.Timer2Timer();
    const QString net = page.findChild<QLineEdit*>("net")->text();
    QCOMPARE(net, QString("    45.359 kgs"));
    QCOMPARE(page.findChild<QLineEdit*>("rocEdit")->text(), QString("    13.608 kgs/min"));
    const auto readBack = settings::ParseLeadingFloat(net.toStdString());
    QVERIFY(readBack.has_value());
    QCOMPARE(*readBack, 45.359f);
  }

  void commSetupReadsAndShowsItsNumbers() {
    UiFixture fixture;
    ui::CommPage page(*fixture.context);
    page.CommSheetEnter();
    auto* slot = page.findChild<QLineEdit*>("SlotEdit");
    slot->setText("12,5");
    page.SlotEditExit();
    QCOMPARE(fixture.state->settings().Slot, 12);
    fixture.state->settings().N7OFFSET = 1234;
    page.N7StartEnter();
    QCOMPARE(page.findChild<QLineEdit*>("N7Start")->text(), QString("1234"));
  }

  void theProgramsOwnStartUpRestoresThePoint() {
    app::UseCNumberConventions();
    QCOMPARE(PrintfText(1.5), std::string("1.500"));
  }
};

int main(int argc, char** argv) {
  setenv("LC_ALL", kCommaLocale, 1);
  QApplication application(argc, argv);
  DecimalCommaLocaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "decimal_comma_locale_test.moc"
