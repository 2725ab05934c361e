#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vesmer::ui {

// The window's events inside a long wait for the card: what keeps it drawn (paints, exposes,
// resizes, moves) runs; the operator's input is dropped, never to be acted on after the wait,
// except what goes to `passThrough` (the wait bar with its Cancel); Esc calls `escape`. Qt's
// own timers wait for the main loop: the wait dispatches the program's timers itself.
class WaitEvents : public QObject {
  Q_OBJECT

 public:
  WaitEvents(QWidget& passThrough, std::function<void()> escape);
  ~WaitEvents() override;

  // Runs the events that are there now, on those terms.
  void Pump();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool ForPassThrough(QObject* watched, QEvent* event) const;

  QWidget& passThrough_;
  std::function<void()> escape_;
  bool pumping_ = false;
};

}  // namespace vesmer::ui
