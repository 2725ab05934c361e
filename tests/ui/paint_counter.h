#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vesmer::ui::testing {

// Counts the paint events `widget` receives while it lives.
class PaintCounter : public QObject {
 public:
  PaintCounter(QWidget& widget, int& paints) : paints_(paints) { widget.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int& paints_;
};

}  // namespace vesmer::ui::testing
