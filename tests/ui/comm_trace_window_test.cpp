#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <vector>

#include "dtl/comm_trace.h"
#include "dtl/enip_codec.h"
#include "platform/clock.h"
#include "ui/comm_trace_window.h"

using namespace vesmer;
using Bytes = std::vector<uint8_t>;

namespace {

// A typed read of the response block with `tns`, and its reply with STS `sts`.
void Exchange(dtl::CommTrace& trace, uint8_t tns, uint8_t sts = 0) {
  trace.RecordFrame(dtl::TraceKind::kPccc, dtl::TraceDirection::kSent, 0,
                    Bytes{0x0F, 0, tns, 0, 0xA2, 42, 9, 0xC0, 3, 0});
  Bytes reply{0x4F, sts, tns, 0};
  if (sts == 0xF0) reply.push_back(0x06);
  trace.RecordFrame(dtl::TraceKind::kPccc, dtl::TraceDirection::kReceived, 0, reply);
}

int Rows(ui::CommTraceWindow& window) { return window.Table()->model()->rowCount(); }

QString Cell(ui::CommTraceWindow& window, int row, int column) {
  return window.Table()->model()->index(row, column).data().toString();
}

}  // namespace

class CommTraceWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheFramesAndFollowsNewOnes() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"simulator"});
    Exchange(trace, 1);
    ui::CommTraceWindow window(trace);
    QCOMPARE(Rows(window), 2);
    QCOMPARE(Cell(window, 0, 1), QString("sent"));
    QCOMPARE(Cell(window, 0, 2), QString("simulator"));
    QCOMPARE(Cell(window, 0, 3), QString("0001"));
    QCOMPARE(Cell(window, 1, 4), QString("CMD 4F reply to CMD 0F FNC A2 typed read size 0"));
    QCOMPARE(Cell(window, 1, 5), QString("STS 00"));
    QCOMPARE(window.Table()->model()->headerData(0, Qt::Horizontal).toString(), QString("Time"));

    Exchange(trace, 2, 0xF0);
    window.Refresh();
    QCOMPARE(Rows(window), 4);
    QCOMPARE(Cell(window, 3, 5), QString("STS F0 EXT 06"));
    // An error stands out.
    QVERIFY(window.Table()->model()->index(3, 5).data(Qt::ForegroundRole).isValid());
    QVERIFY(!window.Table()->model()->index(1, 5).data(Qt::ForegroundRole).isValid());
    QVERIFY(window.Count()->text().startsWith("4 entries."));
  }

  // The driver table rebuilt while the window is open: the new rows name the new drivers.
  void rowsAfterADriverTableRebuildNameItsDrivers() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"simulator"});
    Exchange(trace, 1);
    ui::CommTraceWindow window(trace);
    trace.SetDriverNames({"plant", "simulator"});
    Exchange(trace, 2);
    window.Refresh();
    QCOMPARE(Rows(window), 4);
    QCOMPARE(Cell(window, 0, 2), QString("simulator"));
    QCOMPARE(Cell(window, 2, 2), QString("plant"));
  }

  void anEncapsulationMessageShowsItsPcccBytesAndHoldsTheRestInItsTooltip() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"plc"});
    trace.RecordFrame(
        dtl::TraceKind::kEncapsulation, dtl::TraceDirection::kSent, 0,
        dtl::enip::EncodeExecutePccc(7, {1, 2}, Bytes{0x0F, 0, 9, 0, 0xA2, 2, 7, 0x89, 0, 0}));
    ui::CommTraceWindow window(trace);
    QCOMPARE(Cell(window, 0, 7), QString::fromUtf8("\u2026 | 0F 00 09 00 A2 02 07 89 00 00"));
    const QString whole = window.Table()->model()->index(0, 7).data(Qt::ToolTipRole).toString();
    QVERIFY(whole.startsWith("6F 00 27 00 07 00 00 00"));
    QVERIFY(whole.endsWith(" | 0F 00 09 00 A2 02 07 89 00 00"));
  }

  void filterKeepsTheRowsWithItsText() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"simulator"});
    Exchange(trace, 1);
    Exchange(trace, 2, 0xF0);
    ui::CommTraceWindow window(trace);
    window.Filter()->setText("sts f0");
    QCOMPARE(Rows(window), 1);
    QCOMPARE(Cell(window, 0, 3), QString("0002"));
    QVERIFY(window.Count()->text().startsWith("4 entries, 1 match the filter."));
    // New rows are filtered as they come.
    Exchange(trace, 3, 0xF0);
    window.Refresh();
    QCOMPARE(Rows(window), 2);
    window.Filter()->clear();
    QCOMPARE(Rows(window), 6);
  }

  void pauseHoldsTheViewAndCatchesUpAfter() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"simulator"}, 4);
    Exchange(trace, 1);
    ui::CommTraceWindow window(trace);
    window.Pause()->setChecked(true);
    Exchange(trace, 2);
    window.Refresh();
    QCOMPARE(Rows(window), 2);
    QVERIFY(window.Count()->text().startsWith("Paused, 2 new entries waiting. 2 entries."));
    // Meanwhile the trace moves on past what the view had.
    Exchange(trace, 3);
    Exchange(trace, 4);
    window.Pause()->setChecked(false);
    QCOMPARE(Rows(window), 4);  // the trace's capacity
    QCOMPARE(Cell(window, 0, 3), QString("0003"));
    QVERIFY2(window.Count()->text().contains("2 older ones left the trace before they were shown"),
             qPrintable(window.Count()->text()));
  }

  void saveWritesTheWholeTraceOrSaysWhyNot() {
    platform::ManualClock clock;
    dtl::CommTrace trace(clock, {"simulator"});
    Exchange(trace, 1);
    Exchange(trace, 2, 0xF0);
    ui::CommTraceWindow window(trace);
    window.Filter()->setText("STS F0");
    QTemporaryDir dir;

    const QString text = dir.filePath("trace.txt");
    QVERIFY(window.SaveTo(text));
    QCOMPARE(window.Message()->text(), "Saved to " + text + ".");
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The filter is for looking: every entry is saved.
    QVERIFY(saved.startsWith("Vesmer communication trace begun "));
    QVERIFY(saved.contains(" local time: 4 entries"));
    QCOMPARE(saved.count("simulator"), 4);

    QVERIFY(window.SaveTo(dir.filePath("trace.pcapng")));
    QVERIFY2(window.Message()->text().contains(
                 "4 frames of drivers other than ethernet are not in the capture"),
             qPrintable(window.Message()->text()));

    const QString nowhere = dir.filePath("missing/trace.txt");
    QVERIFY(!window.SaveTo(nowhere));
    QCOMPARE(window.Message()->text(),
             "Not saved: cannot write " + nowhere + ": No such file or directory.");
  }
};

QTEST_MAIN(CommTraceWindowTest)
#include "comm_trace_window_test.moc"
