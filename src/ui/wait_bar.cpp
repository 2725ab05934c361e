#include "ui/wait_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "ui/tr.h"
#include "ui/wait_events.h"

namespace vesmer::ui {

WaitBar::WaitBar(module::WaitWatch& watch, QWidget* parent)
    : QFrame(parent),
      watch_(watch),
      text_(new QLabel(this)),
      cancel_(new QPushButton(Tr("Cancel"), this)),
      events_(new WaitEvents(*this, [this] { CancelClick(); })) {
  setObjectName("WaitBar");
  text_->setObjectName("WaitText");
  cancel_->setObjectName("WaitCancel");
  // The focus stays where the operator left it.
  cancel_->setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette shade = palette();
  shade.setColor(QPalette::Window, QColor(255, 244, 200));
  shade.setColor(QPalette::WindowText, QColor(60, 45, 0));
  setPalette(shade);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 2, 2, 2);
  layout->addWidget(text_, 1);
  layout->addWidget(cancel_);
  connect(cancel_, &QPushButton::clicked, this, &WaitBar::CancelClick);
  hide();
  watch_.AttachDisplay(this);
}

WaitBar::~WaitBar() { watch_.AttachDisplay(nullptr); }

void WaitBar::CancelClick() {
  watch_.RequestCancel();
  if (!watch_.CancelRequested()) return;
  cancel_->setEnabled(false);
  text_->setText(Tr("%1: cancelling").arg(Tr(watch_.Text())));
}

void WaitBar::DuringWait() {
  if (watch_.ShowsBar()) {
    if (!watch_.CancelRequested()) {
      const QString text = Tr(watch_.Text());
      if (text_->text() != text) text_->setText(text);
    }
    if (isHidden()) {
      cancel_->setEnabled(true);
      show();
    }
  }
  if (!watch_.TakesEvents()) return;
  tookEvents_ = true;
  events_->Pump();
}

void WaitBar::WaitEnded() {
  if (std::exchange(tookEvents_, false)) events_->Pump();
  if (!isHidden()) hide();
}

}  // namespace vesmer::ui
