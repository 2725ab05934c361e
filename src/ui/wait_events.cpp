#include "ui/wait_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vesmer::ui {
namespace {

bool IsPointerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop: return true;
    default: return false;
  }
}

bool IsKeyInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

bool IsEscape(const QEvent* event) {
  return (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
         static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

WaitEvents::WaitEvents(QWidget& passThrough, std::function<void()> escape)
    : QObject(&passThrough), passThrough_(passThrough), escape_(std::move(escape)) {
  qApp->installEventFilter(this);
}

WaitEvents::~WaitEvents() { qApp->removeEventFilter(this); }

void WaitEvents::Pump() {
  // A paint handler that waited for the card would come back here.
  if (pumping_) return;
  pumping_ = true;
  QCoreApplication::processEvents();
  pumping_ = false;
}

bool WaitEvents::ForPassThrough(QObject* watched, QEvent* event) const {
  QWidget* target = qobject_cast<QWidget*>(watched);
  // The window system hands pointer input to a window first; it finds the widget under it.
  if (!target && IsPointerInput(event->type())) {
    if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event)) {
      target = QApplication::widgetAt(pointer->globalPosition().toPoint());
    }
  }
  return target && (target == &passThrough_ || passThrough_.isAncestorOf(target));
}

bool WaitEvents::eventFilter(QObject* watched, QEvent* event) {
  if (!pumping_) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::Timer) return true;
  if (type == QEvent::Close) {
    event->ignore();
    return true;
  }
  if (!IsPointerInput(type) && !IsKeyInput(type)) return false;
  if (IsPointerInput(type) && ForPassThrough(watched, event)) return false;
  if (IsEscape(event) && escape_) escape_();
  // Accepted, so that it goes to no parent either.
  event->accept();
  return true;
}

}  // namespace vesmer::ui
