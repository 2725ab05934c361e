#pragma once

#include <QLabel>
#include <QTimer>

#include <string>

#include "module/link_status.h"

namespace vesmer::ui {

// The main window's status-bar line: module::LinkStatus shown, again after a command that
// changes more than the age of the last reply, and once a second so that the age moves on.
class LinkStatusBar : public QLabel {
  Q_OBJECT

 public:
  LinkStatusBar(module::RunState& state, dtl::Library& library, platform::Clock& clock,
                QWidget* parent = nullptr);
  ~LinkStatusBar() override;

  const module::LinkStatus& status() const { return status_; }
  void Refresh();
  // The line as it fits the bar: cut with an ellipsis where it is too long, the whole line
  // then in the tooltip.
  QString ShownText() const;

  // The bar takes the width the window gives it; a long cause never widens the window.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  module::RunState& state_;
  module::LinkStatus status_;
  int listener_;
  std::string shownStanding_;
  QTimer ticker_;
};

}  // namespace vesmer::ui
