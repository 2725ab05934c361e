#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vesmer::ui::testing {

// Counts the paint events (or the events of `type`) `widget` receives while it lives.
class PaintCounter : public QObject {
 public:
  PaintCounter(QWidget& widget, int& paints, QEvent::Type type = QEvent::Paint)
      : paints_(paints), type_(type) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++paints_;
    return false;
  }

 private:
  int& paints_;
  QEvent::Type type_;
};

}  // namespace vesmer::ui::testing
