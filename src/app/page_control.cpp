#include "app/page_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace vesmer::app {
namespace {

bool MovesBetweenTabs(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

bool MovesBetweenPages(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return false;
  const int key = event.key();
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

// The tab bar asks the page control before the operator's input may pick another tab; Qt has
// no way to refuse a change once the bar has made it.
class AskingTabBar : public QTabBar {
 public:
  explicit AskingTabBar(PageControl& control) : QTabBar(&control), control_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const int picked = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && picked >= 0 && picked != currentIndex() &&
        !control_.MayLeave()) {
      event->accept();
      return;
    }
    QTabBar::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (MovesBetweenTabs(*event) && !control_.MayLeave()) return event->accept();
    QTabBar::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    if (!control_.MayLeave()) return event->accept();
    QTabBar::wheelEvent(event);
  }

 private:
  PageControl& control_;
};

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  // The tab bar's signal reaches this slot before the one QTabWidget connects in setTabBar,
  // which switches the pages: connected first, called first.
  auto* bar = new AskingTabBar(*this);
  connect(bar, &QTabBar::currentChanged, this, &PageControl::TabPicked);
  setTabBar(bar);
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  if (MovesBetweenPages(*event) && !MayLeave()) return event->accept();
  QTabWidget::keyPressEvent(event);
}

bool PageControl::MayLeave() {
  const int shown = currentIndex();
  if (!leaveCheck_ || shown < 0) return true;
  TakeFocusFrom(shown);
  return leaveCheck_(shown);
}

void PageControl::TakeFocusFrom(int index) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* page = widget(index);
  if (focus && page && page->isAncestorOf(focus)) tabBar()->setFocus(Qt::TabFocusReason);
}

void PageControl::TabPicked(int index) {
  const int leaving = shownIndex_;
  shownIndex_ = index;
  if (leaving < 0 || leaving == index) return;
  TakeFocusFrom(leaving);
  Q_EMIT Changing(leaving);
}

}  // namespace vesmer::app
