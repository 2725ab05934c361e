#pragma once

#include <QProgressBar>

#include "module/link_displays.h"

namespace vesmer::ui {

// The main window's transaction progress, below the pages. A transaction runs without Qt's
// event loop, so every change is painted at once; the bar keeps its place in the layout
// while hidden, so showing it needs no layout pass.
class CommProgressBar : public QProgressBar, public module::ProgressDisplay {
  Q_OBJECT

 public:
  explicit CommProgressBar(QWidget* parent = nullptr);

  void ShowProgress(int percent) override;
  void ShowBusy(int step) override;
  void HideProgress() override;
  // The busy marker with the text over it.
  void ShowWaiting(const platform::Message& forWhom, int step) override;

  // Whether a waiting transaction is shown by a moving marker instead of a percentage.
  bool busy() const { return busy_; }
  // The marker's left edge, as a fraction of the free travel, for frame move `step`: it
  // sweeps across and back.
  static double BusyMarkerPosition(int step);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool busy_ = false;
  int busyStep_ = 0;
  QString waitingText_;
};

}  // namespace vesmer::ui
