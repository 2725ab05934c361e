#include "app/parameter_file_items.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <optional>
#include <utility>

#include "module/parameter_file.h"
#include "ui/differences_dialog.h"
#include "ui/page_context.h"
#include "ui/parameter_file_window.h"
#include "ui/tr.h"

namespace vesmer::app {
namespace {

struct ChosenFile {
  QString path;
  module::ParsedBackup backup;
};

// The file the operator picks, read and checked; none when called off or refused (said).
std::optional<ChosenFile> ChooseFile(QWidget& window, const QString& caption) {
  const QString path =
      QFileDialog::getOpenFileName(&window, caption, {}, ui::Tr(ui::kBackupFileFilter));
  if (path.isEmpty()) return std::nullopt;
  platform::Result<module::ParsedBackup> file = module::ReadParameterFile(path.toStdString());
  if (!file.ok()) {
    QMessageBox::warning(&window, "Vesmer", QString::fromStdString(file.status().text()));
    return std::nullopt;
  }
  return ChosenFile{path, std::move(file).value()};
}

void OpenParameterFile(QWidget& window, ui::PageContext& context) {
  const auto file = ChooseFile(window, ui::Tr("Open parameter file"));
  if (!file) return;
  ui::ParameterFileWindow editor(file->path, file->backup, context.settingsFile,
                                 context.timers.clock(), &window);
  editor.resize(760, 620);
  editor.exec();
}

void CompareParameterFiles(QWidget& window) {
  const auto first = ChooseFile(window, ui::Tr("Compare two parameter files: the first"));
  if (!first) return;
  const auto second = ChooseFile(window, ui::Tr("Compare two parameter files: the second"));
  if (!second) return;
  // Two files of one name in two folders are told apart by their paths.
  QString firstName = QFileInfo(first->path).fileName();
  QString secondName = QFileInfo(second->path).fileName();
  if (firstName == secondName) {
    firstName = QDir::toNativeSeparators(first->path);
    secondName = QDir::toNativeSeparators(second->path);
  }
  ui::DifferencesDialog dialog(
      module::CompareParameterFiles(first->backup.image, second->backup.image), firstName,
      secondName, &window);
  dialog.exec();
}

}  // namespace

void AddParameterFileItems(QMenu& menu, QWidget& window, ui::PageContext& context) {
  QAction* open = menu.addAction(ui::Tr("&Open parameter file..."));
  open->setObjectName("OpenParameterFileAction");
  QObject::connect(open, &QAction::triggered, &window,
                   [&window, &context] { OpenParameterFile(window, context); });
  QAction* compare = menu.addAction(ui::Tr("Compare t&wo parameter files..."));
  compare->setObjectName("CompareFilesAction");
  QObject::connect(compare, &QAction::triggered, &window,
                   [&window] { CompareParameterFiles(window); });
}

}  // namespace vesmer::app
