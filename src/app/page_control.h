#pragma once

#include <QTabWidget>

#include <functional>

namespace vesmer::app {

// The main window's tabbed pages. When another tab is picked, by mouse, keyboard or code,
// Changing(leaving) comes first, while the page being left is still the one shown and has
// lost the keyboard focus (so its edits have been left); then the pages switch and
// currentChanged(index) follows.
class PageControl : public QTabWidget {
  Q_OBJECT

 public:
  // Asked before the operator's click, key or wheel turn may pick another tab; false keeps
  // the page shown and the input is dropped.
  using LeaveCheck = std::function<bool(int leavingIndex)>;

  explicit PageControl(QWidget* parent = nullptr);

  void SetLeaveCheck(LeaveCheck check) { leaveCheck_ = std::move(check); }
  // Leaves the control that has the focus on the shown page, so that its edit is taken, and
  // asks the check.
  bool MayLeave();

 Q_SIGNALS:
  void Changing(int leavingIndex);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TabPicked(int index);
  void TakeFocusFrom(int index);

  int shownIndex_ = -1;
  LeaveCheck leaveCheck_;
};

}  // namespace vesmer::app
