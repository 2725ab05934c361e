#pragma once

#include <QFrame>

#include "module/link_displays.h"

class QLabel;
class QPushButton;

namespace vesmer::ui {

class WaitEvents;

// The bar across the foot of the main window that says what the program waits for once a
// command has waited a second ("Waiting for the card: command 105, 4 s of 30"), with Cancel;
// Esc does the same. What waits, how long and the request to stop are the WaitWatch's; the
// bar shows them and keeps the window drawn meanwhile, its own showing included.
class WaitBar : public QFrame, public module::WaitDisplay {
  Q_OBJECT

 public:
  explicit WaitBar(module::WaitWatch& watch, QWidget* parent = nullptr);
  ~WaitBar() override;

  void DuringWait() override;
  void WaitEnded() override;

 private:
  void CancelClick();

  module::WaitWatch& watch_;
  QLabel* text_;
  QPushButton* cancel_;
  WaitEvents* events_;
  // Events were taken in the wait now open: those that come after the last look go too.
  bool tookEvents_ = false;
};

}  // namespace vesmer::ui
