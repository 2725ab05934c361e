#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

#include "module/parameter_backup.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vesmer::dtl {
class Library;
}
namespace vesmer::module {
struct RunState;
}
namespace vesmer::platform {
class Clock;
class TimerQueue;
}  // namespace vesmer::platform
namespace vesmer::settings {
class SettingsFile;
}

namespace vesmer::ui {

// The file dialogs' filter for parameter backups.
inline constexpr const char* kBackupFileFilter =
    QT_TRANSLATE_NOOP("Vesmer", "Parameter backups (*.backup);;All files (*)");

class Page;
struct PageContext;

// The Parameters and Setpoint fields of a backup file, shown and edited without a card. The
// two pages themselves do it, with their fields, units, ranges, checks and messages, over a
// state of their own that reaches no card: their Save and Cancel have nothing to talk to and
// are left out. Save As writes a new file; a restore sends it to a card.
class ParameterFileWindow : public QDialog {
  Q_OBJECT

 public:
  ParameterFileWindow(const QString& path, const module::ParsedBackup& file,
                      settings::SettingsFile& settingsFile, platform::Clock& clock,
                      QWidget* parent = nullptr);
  ~ParameterFileWindow() override;

  // Writes the fields as edited to `path`; false, with the reason shown, when it cannot.
  bool SaveTo(const QString& path);
  // From the card's serial number and today's date, in the opened file's folder.
  QString DefaultSavePath() const;
  bool HasUnsavedEdits() const;

 public Q_SLOTS:
  void reject() override;

 private:
  void StandInForCard(const module::ParameterImage& image, settings::SettingsFile& settingsFile);
  QTabWidget* NewPages();
  QDialogButtonBox* NewButtons();
  void SaveAsClicked();
  // The pages' edit that has the focus is taken, as leaving it would; false, said in
  // `refusal` ("...: %1"), when it refuses what was typed.
  bool TakeFocusedEdit(const QString& refusal);
  QString IdentityText() const;

  QString path_;
  std::optional<module::BackupOrigin> origin_;
  platform::Clock& clock_;
  std::unique_ptr<dtl::Library> noCard_;
  std::unique_ptr<platform::TimerQueue> timers_;
  std::unique_ptr<module::RunState> state_;
  std::unique_ptr<PageContext> context_;
  Page* params_ = nullptr;
  Page* setpoints_ = nullptr;
  QPushButton* saveAs_ = nullptr;
  QLabel* message_ = nullptr;
};

}  // namespace vesmer::ui
