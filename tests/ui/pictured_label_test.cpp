#include <QtTest>

#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/pictured_label.h"

using namespace vesmer;

// A pictured label and a plain one, alike in all but their kind, one above the other in a
// window painted as on the screen.
struct TwoLabels {
  TwoLabels() {
    window.resize(360, 80);
    for (QLabel* label : {static_cast<QLabel*>(&pictured), &plain}) {
      label->setParent(&window);
      label->setAutoFillBackground(true);
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
    pictured.setGeometry(7, 5, 300, 30);
    plain.setGeometry(7, 43, 300, 30);
  }
  void Show(const QString& text) {
    pictured.setText(text);
    plain.setText(text);
    pictured.repaint();
    plain.repaint();
  }
  // The pixels the backing store holds for each.
  std::pair<QImage, QImage> Shown() {
    const QImage all = window.screen()->grabWindow(window.winId()).toImage();
    return {all.copy(pictured.geometry()), all.copy(plain.geometry())};
  }
  QWidget window;
  ui::PicturedLabel pictured{""};
  QLabel plain;
};

class PicturedLabelTest : public QObject {
  Q_OBJECT

 private slots:
  // A text shown again comes from its picture; each change of text, colours, font, state or
  // alignment shows exactly what a plain label shows.
  void paintsWhatAPlainLabelPaints() {
    TwoLabels labels;
    labels.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&labels.window));
    struct Step {
      const char* name;
      std::function<void(QLabel&)> change;
      QString text;
    };
    const Step steps[] = {
        {"first text", {}, "Reading Weight          "},
        {"cleared", {}, ""},
        {"another text", {}, "Communication Failure!"},
        {"the first again", {}, "Reading Weight          "},
        {"colours", [](QLabel& l) {
           QPalette p = l.palette();
           p.setColor(QPalette::Window, QColor(200, 220, 255));
           p.setColor(QPalette::WindowText, QColor(120, 0, 0));
           l.setPalette(p);
         }, "Reading Weight          "},
        {"font", [](QLabel& l) {
           QFont f = l.font();
           f.setPointSize(f.pointSize() + 3);
           l.setFont(f);
         }, "Reading Weight          "},
        {"disabled", [](QLabel& l) { l.setEnabled(false); }, "Reading Weight          "},
        {"aligned right", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignVCenter); },
         "Reading Weight          "},
        {"resized", [](QLabel& l) { l.resize(250, 26); }, "Communication Failure!"},
    };
    for (const Step& step : steps) {
      if (step.change) {
        step.change(labels.pictured);
        step.change(labels.plain);
      }
      labels.Show(step.text);
      const auto [pictured, plain] = labels.Shown();
      QVERIFY2(!plain.isNull() && pictured == plain, step.name);
    }
  }
};

QTEST_MAIN(PicturedLabelTest)
#include "pictured_label_test.moc"
