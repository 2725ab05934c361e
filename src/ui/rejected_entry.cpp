#include "ui/rejected_entry.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace vesmer::ui {
namespace {

constexpr const char* kRejectedProperty = "rejectedEntry";
const QColor kRejectedColor(220, 0, 0);

// The red frame: a child over the whole edit that paints only its border and lets every click
// through to the edit.
class RejectedFrame : public QWidget {
 public:
  explicit RejectedFrame(QLineEdit& edit) : QWidget(&edit) {
    setObjectName("RejectedFrame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    edit.installEventFilter(this);
    setGeometry(edit.rect());
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(kRejectedColor, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

RejectedFrame* FrameOf(QLineEdit& edit) {
  return edit.findChild<RejectedFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

void SetMark(QLineEdit& edit, bool rejected) {
  edit.setProperty(kRejectedProperty, rejected);
  RejectedFrame* frame = FrameOf(edit);
  if (!frame && rejected) frame = new RejectedFrame(edit);
  if (!frame) return;
  frame->setVisible(rejected);
  if (rejected) frame->raise();
}

}  // namespace

void MarkRejected(QLineEdit& edit) {
  // The first mark of an edit also arranges its clearing; later marks reuse it.
  if (!edit.property(kRejectedProperty).isValid()) {
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit] {
      if (IsMarkedRejected(edit)) SetMark(edit, false);
    });
  }
  SetMark(edit, true);
}

bool IsMarkedRejected(const QLineEdit& edit) { return edit.property(kRejectedProperty).toBool(); }

void ClearRejected(QLineEdit& edit) {
  if (IsMarkedRejected(edit)) SetMark(edit, false);
}

void ClearRejectedMarks(QWidget& scope) {
  for (QLineEdit* edit : scope.findChildren<QLineEdit*>()) {
    if (IsMarkedRejected(*edit)) SetMark(*edit, false);
  }
}

}  // namespace vesmer::ui
