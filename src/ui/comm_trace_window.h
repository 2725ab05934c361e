#pragma once

#include <QWidget>

#include <cstdint>

#include "dtl/comm_trace.h"
#include "dtl/trace_text.h"
#include "ui/window_placement.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace vesmer::ui {

class CommTraceModel;

// The "Communication trace" window: the frames the library sent and received, newest at the
// bottom, brought up to date by a timer while the window is shown and not paused. The filter
// keeps the rows with its text in any column; Save writes the whole trace, a Wireshark
// capture for a name ending in .pcapng and text otherwise.
class CommTraceWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRefreshMs = 500;

  // It opens where it was last closed, as kept in `placementFile`, and on the screen.
  explicit CommTraceWindow(const dtl::CommTrace& trace,
                           QString placementFile = UserPlacementFile(), QWidget* parent = nullptr);

  // Takes in what was recorded since the last refresh, unless paused.
  void Refresh();
  // Writes the trace to `path`; false, after telling the user why, when it could not.
  bool SaveTo(const QString& path);

  QLineEdit* Filter() const { return filter_; }
  QCheckBox* Pause() const { return pause_; }
  QPushButton* Save() const { return save_; }
  QTableView* Table() const { return table_; }
  QLabel* Count() const { return count_; }
  QLabel* Message() const { return message_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetUpTable();
  void BuildLayout();
  void Wire();
  void SaveClick();
  void ShowCount();

  const dtl::CommTrace& trace_;
  QString placementFile_;
  dtl::TraceFormatter formatter_;
  uint64_t lastSequence_ = 0;
  uint64_t missed_ = 0;  // entries that left the trace before they were shown

  CommTraceModel* model_;
  QSortFilterProxyModel* filtered_;
  QLineEdit* filter_;
  QCheckBox* pause_;
  QPushButton* save_;
  QTableView* table_;
  QLabel* count_;
  QLabel* message_;  // the outcome of the last save
  QTimer* timer_;
};

}  // namespace vesmer::ui
