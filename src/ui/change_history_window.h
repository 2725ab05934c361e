#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "module/change_list.h"
#include "module/history_log.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace vesmer::ui {

// The "Change history" window: every change the log holds, one row each, newest at the
// bottom, filtered by card serial number and by kind. The chain is verified each time the
// window is opened; a broken link gets a row of its own at its line, and the lines from there
// on are not vouched for.
class ChangeHistoryWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ChangeHistoryWindow(std::string logPath, QWidget* parent = nullptr);

  // Reads the log again and verifies its chain.
  void Reload();

  QComboBox* CardFilter() const { return card_; }
  QComboBox* KindFilter() const { return kind_; }
  QTableWidget* Table() const { return table_; }
  QLabel* Chain() const { return chain_; }

  static constexpr int kLineColumn = 0;
  static constexpr int kChangesColumn = 8;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();

  module::HistoryLog log_;
  module::HistoryCheck check_;
  std::vector<module::ChangeEntry> changes_;
  QLabel* chain_ = nullptr;
  QLabel* counters_ = nullptr;
  QComboBox* card_ = nullptr;
  QComboBox* kind_ = nullptr;
  QTableWidget* table_ = nullptr;
};

}  // namespace vesmer::ui
