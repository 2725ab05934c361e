#include <QtTest>

#include <sstream>

#include "app/command_line.h"
#include "vesmer_version.h"

using vesmer::app::AnswerWithoutDisplay;
using vesmer::app::ParseCommandLine;

// The desktop tool's own options, read after Qt has taken its own out of the line.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void optionsAreReadOrRefusedWithTheReason_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("error");
    QTest::newRow("none") << QStringList{"vesmer"} << ""
                          << "";
    QTest::newRow("page") << QStringList{"vesmer", "--page", "LiveWeightSheet"} << "LiveWeightSheet"
                          << "";
    QTest::newRow("page with =") << QStringList{"vesmer", "--page=CommSheet"} << "CommSheet"
                                 << "";
    QTest::newRow("the last page counts")
        << QStringList{"vesmer", "--page", "IntroSheet", "--page", "Y4Sheet"} << "Y4Sheet"
        << "";
    QTest::newRow("page without its name") << QStringList{"vesmer", "--page"} << ""
                                           << "--page needs the name of a page";
    QTest::newRow("page with an empty name") << QStringList{"vesmer", "--page="} << ""
                                             << "--page needs the name of a page";
    QTest::newRow("unknown option") << QStringList{"vesmer", "--pages", "x"} << ""
                                    << "unknown option --pages";
    QTest::newRow("stray word") << QStringList{"vesmer", "LiveWeightSheet"} << ""
                                << "unexpected argument LiveWeightSheet";
  }
  void optionsAreReadOrRefusedWithTheReason() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, page);
    QFETCH(QString, error);
    const vesmer::app::CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.error, error);
    if (error.isEmpty()) QCOMPARE(line.page, page);
  }

  // These come before the application object, so Qt's options are still in the line.
  void helpAndVersionAreAnsweredAmongAnyOtherWords_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer");
    const QString version = QString("vesmer ") + vesmer::kProgramVersion + "\n";
    QTest::newRow("version") << QStringList{"vesmer", "--version"} << version;
    QTest::newRow("among Qt's options")
        << QStringList{"vesmer", "-platform", "xcb", "--version"} << version;
    QTest::newRow("help") << QStringList{"vesmer", "--page", "x", "--help"}
                          << vesmer::app::HelpText();
    QTest::newRow("short help") << QStringList{"vesmer", "-h"} << vesmer::app::HelpText();
  }
  void helpAndVersionAreAnsweredAmongAnyOtherWords() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(AnswerWithoutDisplay(arguments, out, err), std::optional<int>(0));
    QCOMPARE(QString::fromStdString(out.str()), answer);
    QCOMPARE(err.str(), std::string());
  }

  void otherLinesAreLeftToTheWindow() {
    std::ostringstream out;
    std::ostringstream err;
    QVERIFY(!AnswerWithoutDisplay({"vesmer", "--page", "CommSheet"}, out, err));
    QVERIFY(!AnswerWithoutDisplay({"vesmer", "-platform", "xcb", "--page=Y4Sheet"}, out, err));
    QVERIFY(!AnswerWithoutDisplay({"vesmer", "--versions"}, out, err));
    QCOMPARE(out.str(), std::string());
    QCOMPARE(err.str(), std::string());
  }

  // No display is needed to learn the names, so a wrong one never waits for Qt to start.
  void anUnknownPageIsRefusedBeforeTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--page NAME") << QStringList{"vesmer", "--page", "Live"};
    QTest::newRow("--page=NAME") << QStringList{"vesmer", "--page=Live"};
    QTest::newRow("behind Qt's options") << QStringList{"vesmer", "-platform", "xcb", "--page", "Live"};
    QTest::newRow("the last one counts")
        << QStringList{"vesmer", "--page", "CommSheet", "--page", "Live"};
  }
  void anUnknownPageIsRefusedBeforeTheWindow() {
    QFETCH(QStringList, arguments);
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(AnswerWithoutDisplay(arguments, out, err), std::optional<int>(2));
    QCOMPARE(out.str(), std::string());
    QCOMPARE(QString::fromStdString(err.str()),
             QString("vesmer: there is no page named Live; the pages are IntroSheet, "
                     "LiveWeightSheet, CalibrateSheet, ParamSheet, SetpointSheet, TestSheet, "
                     "Y4Sheet, CommSheet\n"));
  }

  void anUnknownPageIsToldWithTheNamesThereAre() {
    QCOMPARE(vesmer::app::UnknownPageText("Live", {"IntroSheet", "LiveWeightSheet"}),
             QString("there is no page named Live; the pages are IntroSheet, LiveWeightSheet"));
  }
};

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
