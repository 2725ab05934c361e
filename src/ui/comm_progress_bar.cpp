#include "ui/comm_progress_bar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include "ui/tr.h"

namespace vesmer::ui {
namespace {

// Frame moves for one sweep of the busy marker across the bar.
constexpr int kStepsPerSweep = 16;

}  // namespace

CommProgressBar::CommProgressBar(QWidget* parent) : QProgressBar(parent) {
  setObjectName("CommProgressBar");
  setRange(0, 100);
  setValue(0);
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
  hide();
}

void CommProgressBar::ShowProgress(int percent) {
  busy_ = false;
  waitingText_.clear();
  setTextVisible(true);
  setValue(percent);
  show();
  repaint();
}

// Qt's own busy bar (an empty range) is animated by the event loop, which does not run while
// a transaction waits; so the marker moves with the frame moves instead.
void CommProgressBar::ShowBusy(int step) {
  busy_ = true;
  waitingText_.clear();
  busyStep_ = step;
  setValue(maximum());
  setTextVisible(false);
  show();
  repaint();
}

void CommProgressBar::HideProgress() {
  busy_ = false;
  waitingText_.clear();
  hide();
}

void CommProgressBar::ShowWaiting(const platform::Message& forWhom, int step) {
  busy_ = true;
  busyStep_ = step;
  waitingText_ = Tr(forWhom);
  setValue(maximum());
  setTextVisible(false);
  show();
  repaint();
}

double CommProgressBar::BusyMarkerPosition(int step) {
  const int phase = step % (2 * kStepsPerSweep);
  const int across = phase <= kStepsPerSweep ? phase : 2 * kStepsPerSweep - phase;
  return static_cast<double>(across) / kStepsPerSweep;
}

void CommProgressBar::paintEvent(QPaintEvent* event) {
  if (!busy_) {
    QProgressBar::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  option.textVisible = false;
  painter.drawControl(QStyle::CE_ProgressBarGroove, option);
  const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
  const int width = contents.width() / 4;
  const int left = contents.left() + static_cast<int>(BusyMarkerPosition(busyStep_) *
                                                      (contents.width() - width));
  option.rect = QRect(left, contents.top(), width, contents.height());
  option.minimum = 0;
  option.maximum = 1;
  option.progress = 1;
  painter.drawControl(QStyle::CE_ProgressBarContents, option);
  if (!waitingText_.isEmpty()) {
    painter.drawText(contents, Qt::AlignCenter, waitingText_);
  }
}

}  // namespace vesmer::ui
