#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

#include "module/weight_trend.h"
#include "ui/live_trend.h"

using namespace vesmer;
using std::chrono::milliseconds;
using ui::LiveTrend;
using WallTime = platform::Clock::WallTime;

namespace {

const WallTime kStart = WallTime(std::chrono::seconds(1797419103));

// Polls at 5 Hz from kStart, the net weight counting them.
module::TrendSample Poll(int i, bool kilograms = false) {
  return {.time = kStart + milliseconds(200) * i, .gross = 100.0f + i, .net = float(i),
          .kilograms = kilograms};
}

}  // namespace

class LiveTrendTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowShowsTheLastMinuteOrTenWithBoundedPoints() {
    LiveTrend trend;
    // Eleven minutes of polls, the last one drawn.
    const int last = 11 * 60 * 5;
    for (int i = 0; i <= last; ++i) trend.AddSample(Poll(i));
    QCOMPARE(trend.netSeries().count(), 60 * 5 + 1);
    QCOMPARE(trend.netSeries().points().front().y(), double(last - 300));
    QCOMPARE(trend.netSeries().points().back().y(), double(last));
    QCOMPARE(trend.grossSeries().points().back().y(), 100.0 + last);

    trend.findChild<QPushButton*>("TrendTenMinutes")->click();
    QCOMPARE(trend.window(), LiveTrend::Window::kTenMinutes);
    QVERIFY(trend.netSeries().count() <= 601);
    QVERIFY(trend.netSeries().count() >= 500);
    QCOMPARE(trend.netSeries().points().front().y(), double(last - 3000));
    QCOMPARE(trend.netSeries().points().back().y(), double(last));
  }

  // Drawing costs a chart repaint: once a second is enough for a trend.
  void newSamplesAreDrawnOnceASecond() {
    LiveTrend trend;
    trend.AddSample(Poll(0));
    QCOMPARE(trend.netSeries().count(), 1);
    for (int i = 1; i < 5; ++i) trend.AddSample(Poll(i));
    QCOMPARE(trend.netSeries().count(), 1);
    trend.AddSample(Poll(5));
    QCOMPARE(trend.netSeries().count(), 6);
  }

  void pauseHoldsTheViewWhileTheRecordGoesOn() {
    LiveTrend trend;
    trend.AddSample(Poll(0));
    auto* pause = trend.findChild<QPushButton*>("TrendPause");
    pause->click();
    QVERIFY(trend.paused());
    QCOMPARE(pause->text(), QString("Resume"));
    for (int i = 1; i <= 20; ++i) trend.AddSample(Poll(i));
    QCOMPARE(trend.netSeries().count(), 1);
    QCOMPARE(trend.buffer().samples().size(), size_t(21));
    pause->click();
    QVERIFY(!trend.paused());
    QCOMPARE(pause->text(), QString("Pause"));
    QCOMPARE(trend.netSeries().count(), 21);
  }

  // An outage breaks both lines where it ends, also when the samples around it are thinned
  // out for the ten-minute view.
  void anOutageIsAGapInTheLines() {
    LiveTrend trend;
    const auto breaksIn = [](const ui::TrendLine& line) {
      QList<int> at;
      for (int i = 0; i < line.count(); ++i) {
        if (ui::TrendLine::IsBreak(line.points()[i])) at << i;
      }
      return at;
    };
    for (int i = 0; i < 10; ++i) trend.AddSample(Poll(i));
    trend.MarkOutage();
    for (int i = 20; i <= 30; ++i) trend.AddSample(Poll(i));
    QCOMPARE(breaksIn(trend.netSeries()), QList<int>{10});
    QCOMPARE(breaksIn(trend.grossSeries()), QList<int>{10});
    QCOMPARE(trend.netSeries().points()[11].y(), 20.0);

    LiveTrend thinned;
    thinned.SetWindow(LiveTrend::Window::kTenMinutes);
    for (int i = 0; i < 1000; ++i) thinned.AddSample(Poll(i));
    thinned.MarkOutage();
    for (int i = 1001; i < 3000; ++i) thinned.AddSample(Poll(i));
    QCOMPARE(breaksIn(thinned.netSeries()).size(), 1);
  }

  void theAxisNamesTheNewestUnitAndDrawsOnlyIt() {
    LiveTrend trend;
    QCOMPARE(trend.axisTitle(), QString("lbs"));
    trend.AddSample(Poll(0, true));
    trend.AddSample(Poll(1, true));
    QCOMPARE(trend.axisTitle(), QString("kgs"));
    trend.AddSample(Poll(2, false));
    QCOMPARE(trend.axisTitle(), QString("lbs"));
    QCOMPARE(trend.netSeries().count(), 1);
    QCOMPARE(trend.buffer().samples().size(), size_t(3));
  }

  // The weight axis steps by round numbers and takes in the whole drawn range.
  void theWeightAxisStepsByRoundNumbers_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<int>("ticks");
    QTest::newRow("steady around zero") << -1.0 << 1.0 << -1.0 << 1.0 << 5;
    QTest::newRow("a fill") << 0.0 << 7.0 << 0.0 << 8.0 << 5;
    QTest::newRow("a full hopper") << 398.0 << 403.0 << 398.0 << 403.0 << 6;
    QTest::newRow("uneven ends") << -3.0 << 437.0 << -100.0 << 500.0 << 7;
    QTest::newRow("tenths") << 0.2 << 0.3 << 0.2 << 0.3 << 6;
    QTest::newRow("no range") << 5.0 << 5.0 << 4.4 << 5.6 << 7;
    QTest::newRow("unreadable") << qQNaN() << 5.0 << -1.0 << 1.0 << 5;
  }
  void theWeightAxisStepsByRoundNumbers() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(int, ticks);
    const ui::AxisSteps steps = ui::RoundAxisSteps(low, high);
    QVERIFY(qAbs(steps.low - first) < 1e-9);
    QVERIFY(qAbs(steps.high - last) < 1e-9);
    QCOMPARE(steps.ticks, ticks);
  }

  void exportWritesTheWholeRecordOrSaysWhyNot() {
    LiveTrend trend;
    for (int i = 0; i < 12; ++i) trend.AddSample(Poll(i, i % 2 == 0));
    QTemporaryDir dir;
    const QString path = dir.filePath("trend.csv");
    QVERIFY(trend.ExportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), module::TrendCsv(trend.buffer().samples()));
    auto* message = trend.findChild<QLabel*>("TrendExportMessage");
    QCOMPARE(message->text(), QString("12 samples written"));

    const QString nowhere = dir.filePath("missing/trend.csv");
    QVERIFY(!trend.ExportTo(nowhere));
    QCOMPARE(message->text(), "Could not write " + QDir::toNativeSeparators(nowhere) +
                                  ": No such file or directory");
    QVERIFY(!QFile::exists(nowhere));
  }
};

QTEST_MAIN(LiveTrendTest)
#include "live_trend_test.moc"
