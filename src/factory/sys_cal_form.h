#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

#include "factory/log_dataset.h"
#include "factory/sys_cal_run.h"
#include "factory/sys_cal_values.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace vesmer::factory {

class LogNavigator;
class LogView;
class MessageReporter;

// The "System Calibration" dialog: reads the card's serial number and converter calibration,
// runs the factory calibration of the converter and of the excitation-current measurement
// (switching the set-point outputs through their force bits), checks the results against the
// factory limits, writes them to the card and logs each save in the calibration log, which it
// shows in a grid with a navigator. The run itself is SysCalRun's; the dialog shows what it
// reports.
class TForm6 : public QDialog, private SysCalDisplay {
  Q_OBJECT

 public:
  // `log` is the opened calibration log; it lives and closes with the dialog.
  TForm6(SysCalContext context, std::unique_ptr<LogDataset> log, MessageReporter& messages,
         QWidget* parent = nullptr);
  ~TForm6() override;

  void FormShow();
  void ReadClick();
  void CalibrateBtnClick();
  void SaveClick();

  LogDataset& log() { return *log_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QGridLayout* ValuesGrid();
  QVBoxLayout* NewButtonColumn();
  void NewMessageLines();
  void FitToScreen();
  // What the widgets show, for the run to start from.
  SysCalScreen WidgetScreen() const;
  SysCalTexts EditTexts() const;

  void Show(const SysCalScreen& screen, bool drawNow) override;
  platform::Status AppendToLog(const CalibrationEntry& entry) override;
  void ShowLogRefusal(const std::string& reason) override;

  std::unique_ptr<LogDataset> log_;
  MessageReporter& messages_;
  std::unique_ptr<SysCalRun> run_;
  bool shown_ = false;
  std::string errorBeforeLockWait_;

  QLabel* syscalprompt_ = nullptr;
  QLabel* syserrormsg_ = nullptr;
  QLineEdit* SerialNumEdit_ = nullptr;
  QLineEdit* gainEdit_ = nullptr;
  QLineEdit* offsetEdit_ = nullptr;
  QLineEdit* IgainEdit_ = nullptr;
  QLineEdit* IoffsetEdit_ = nullptr;
  QLineEdit* Operator_ = nullptr;
  QPushButton* CalibrateBtn_ = nullptr;
  QPushButton* Read_ = nullptr;
  QPushButton* Save_ = nullptr;
  QLabel* NonVolError_ = nullptr;
  QLabel* Y4Error_ = nullptr;
  QLabel* GainError_ = nullptr;
  QLabel* OffsetError_ = nullptr;
  QLabel* IGainError_ = nullptr;
  QLabel* IOffsetError_ = nullptr;
  LogNavigator* DBNavigator1_ = nullptr;
  QTableView* DBGrid1_ = nullptr;
  LogView* view_ = nullptr;
};

}  // namespace vesmer::factory
