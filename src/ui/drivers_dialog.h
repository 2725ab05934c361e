#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dtl/serial_devices.h"
#include "module/driver_checklist.h"
#include "module/drivers_file.h"
#include "ui/page_context.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace vesmer::ui {

class BrowseDialog;

// The "Drivers" dialog: lists the sections of drivers.ini and adds, edits, renames and removes
// EtherNet/IP and DF1 drivers, checking each value as it is typed with the drivers' own rules.
// Test runs the probe's checks for the driver in the form; Apply saves the file and has the
// drivers set up again. All the work lies in module::DriversFile and the checklist; this only
// shows it.
class DriversDialog : public QDialog {
  Q_OBJECT

 public:
  // Sets the drivers up again from the file just saved and reopens the link; returns what the
  // operator should know of the outcome (the card not reached, the chosen driver moved), empty
  // when all went well. `saved` tells the names the sections of the last load now have.
  using Applier = std::function<std::string(const module::DriversFile& saved)>;
  using SerialLister = std::function<std::vector<dtl::SerialDevice>()>;
  // Runs the checks for one section not in use, telling each line as it comes.
  using Checker = std::function<module::DriverChecks(const settings::IniSection&,
                                                     const module::CheckListener&)>;
  // Asked on Close while changes are not applied: Apply, Discard or Cancel.
  enum class Unapplied { kApply, kDiscard, kCancel };
  using UnappliedQuestion = std::function<Unapplied()>;
  using BrowseRunner = std::function<void(BrowseDialog&)>;

  DriversDialog(PageContext& context, const std::string& path, Applier applier,
                QWidget* parent = nullptr);

  // Replace the machine's parts, for tests.
  void SetSerialLister(SerialLister lister);
  void SetChecker(Checker checker) { check_ = std::move(checker); }
  void SetUnappliedQuestion(UnappliedQuestion question) { askUnapplied_ = std::move(question); }
  void SetBrowseRunner(BrowseRunner runner) { runBrowse_ = std::move(runner); }

  const module::DriversFile& file() const { return file_; }

  void AddEthernetClick() { AddDriver(module::DriverKind::kEthernet); }
  void AddDf1Click() { AddDriver(module::DriverKind::kDf1); }
  void RemoveClick();
  void TestClick();
  void BrowseClick();
  // True when the changes were saved and applied.
  bool ApplyClick();

 protected:
  void done(int result) override;

 private:
  struct Field {
    std::string key;
    QWidget* input;  // a QLineEdit or an editable QComboBox
    QLabel* problem;
  };

  void BuildLayout();
  void NewDriverForm();
  void AlignFormLabels(QFormLayout& nameRow);
  QVBoxLayout* ListColumn();
  QDialogButtonBox* NewDialogButtons();
  QWidget* BuildEthernetForm();
  QWidget* BuildDf1Form();
  // Adds a field of the form being built; its problem label, to be laid out.
  QLabel* AddField(const std::string& key, QWidget* input);
  void FillList();
  void SelectionChanged();
  void AddDriver(module::DriverKind kind);
  // Shows `draft` in the form, for the section at `editing` or a new one.
  void ShowDraft(const module::DriverDraft& draft, std::optional<size_t> editing);
  void ShowForm(bool shown);
  module::DriverDraft FormDraft() const;
  // The form differs from what the file holds for it.
  bool FormChanged() const;
  // Puts the form into the file in memory; false, with the faults shown, when it cannot be.
  bool CommitForm();
  void CheckForm();
  void UpdateDeviceNode();
  void Tell(const QString& text);

  PageContext& context_;
  module::DriversFile file_;
  Applier apply_;
  SerialLister listSerial_;
  Checker check_;
  UnappliedQuestion askUnapplied_;
  BrowseRunner runBrowse_;
  std::vector<dtl::SerialDevice> devices_;

  std::optional<module::DriverDraft> shown_;  // as last put or loaded, none for no form
  std::optional<size_t> editing_;              // the section in the form; none for a new one
  module::DriverKind kind_ = module::DriverKind::kEthernet;
  bool filling_ = false;

  QListWidget* list_;
  QLabel* fileProblem_;
  QPushButton* addEthernet_;
  QPushButton* addDf1_;
  QPushButton* remove_;
  QWidget* form_;
  QLabel* formTitle_;
  QLineEdit* name_;
  QLabel* nameProblem_;
  QStackedWidget* kinds_;
  QLineEdit* host_;
  QPushButton* browse_;
  QLineEdit* port_;
  QComboBox* device_;
  QLabel* deviceNode_;
  QComboBox* baud_;
  QComboBox* parity_;
  QComboBox* checksum_;
  QLineEdit* source_;
  QPushButton* test_;
  QListWidget* testLines_;
  QLabel* message_;
  QPushButton* applyButton_;
  QPushButton* close_;
  std::vector<Field> ethernetFields_;
  std::vector<Field> df1Fields_;
  std::vector<Field>* building_ = nullptr;
};

}  // namespace vesmer::ui
