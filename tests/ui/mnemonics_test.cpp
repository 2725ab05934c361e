#include <QtTest>

#include "ui/mnemonics.h"

using vesmer::ui::DistinctMnemonics;
using vesmer::ui::MnemonicKey;

class MnemonicsTest : public QObject {
  Q_OBJECT

 private slots:
  void distinctKeys_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("reserved");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no clash") << QStringList{"&Tare", "&Zero"} << ""
                              << QStringList{"&Tare", "&Zero"};
    // A later caption gives way, taking the next letter of its word after its own key.
    QTest::newRow("clash") << QStringList{"&Save", "&Soft"} << "" << QStringList{"&Save", "S&oft"};
    QTest::newRow("reserved") << QStringList{"Cal&High"} << "FVH" << QStringList{"CalH&igh"};
    // None free after the key: the letters before it.
    QTest::newRow("wraps") << QStringList{"&X", "A&x"} << "" << QStringList{"&X", "&Ax"};
    QTest::newRow("none free") << QStringList{"&A", "&a"} << "" << QStringList{"&A", "a"};
    // A caption keeping its own key is never robbed by one moved before it.
    QTest::newRow("moved first") << QStringList{"&Ab", "&B"} << "A" << QStringList{"Ab", "&B"};
    QTest::newRow("plain ampersand")
        << QStringList{"&Save", "Save && &Send"} << "" << QStringList{"&Save", "Save && S&end"};
    QTest::newRow("Calibrate page")
        << QStringList{"Cal&Low", "Cal&High", "&Save", "&Cancel", "Y&4", "&Hard", "&Soft"}
        << vesmer::ui::MenuBarKeys()
        << QStringList{"Cal&Low", "CalH&igh", "&Save", "&Cancel", "Y&4", "H&ard", "S&oft"};
  }
  void distinctKeys() {
    QFETCH(QStringList, captions);
    QFETCH(QString, reserved);
    QFETCH(QStringList, expected);
    QCOMPARE(DistinctMnemonics(captions, reserved), expected);
  }

  void keyOfACaption() {
    QCOMPARE(MnemonicKey("Cal&high"), QChar('H'));
    QCOMPARE(MnemonicKey("Save && Send"), QChar());
    QCOMPARE(MnemonicKey("Plain"), QChar());
  }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
