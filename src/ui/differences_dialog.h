#pragma once

#include <QDialog>

#include <vector>

#include "module/parameter_backup.h"

namespace vesmer::ui {

// The fields in which the card and a backup file differ, as a table of name, card value, file
// value and unit. To compare it only shows them; before a restore it asks whether to write
// the file's values (accepted) or leave the card as it is (rejected).
class DifferencesDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Purpose { kCompare, kRestore };

  DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                    const QString& fileName, Purpose purpose, QWidget* parent = nullptr);
};

}  // namespace vesmer::ui
