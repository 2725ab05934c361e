#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

#include <cstdint>
#include <string>
#include <vector>

#include "module/parameter_backup.h"

namespace vesmer::ui {

// The fields in which the card and a backup file differ (or two files), as a table of name,
// card value, file value and unit. To compare it only shows them; before a restore it asks whether to write
// the file's values (accepted) or leave the card as it is (rejected).
class DifferencesDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Purpose { kCompare, kRestore };
  // A restore of another card's backup: the two serial numbers, and the fields of the card's
  // own calibration in which the file differs, which a check box lets the restore take too.
  struct OtherCard {
    int32_t fileSerial = 0;
    int32_t cardSerial = 0;
    std::vector<std::string> calibration;
  };

  DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                    const QString& fileName, Purpose purpose, QWidget* parent = nullptr);
  DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                    const QString& fileName, const OtherCard& otherCard,
                    QWidget* parent = nullptr);
  // Two files compared with each other, without a card; values in the first one's unit.
  DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                    const QString& firstName, const QString& secondName,
                    QWidget* parent = nullptr);

  // Whether the calibration check box of another card's restore is ticked.
  bool withCalibration() const;

 private:
  void Build(const std::vector<module::FieldDifference>& differences, const QString& fileName,
             Purpose purpose, const OtherCard* otherCard, const QString* secondName = nullptr);
  static QString SummaryText(int count, const QString& fileName, bool restore,
                             const OtherCard* otherCard, const QString* secondName);
  QLabel* NewOtherCardWarning(const QString& fileName, const OtherCard& otherCard);
  void AddCalibrationChoice(QVBoxLayout& layout, const OtherCard& otherCard);
  QDialogButtonBox* NewButtons(bool restore);

  QCheckBox* withCalibration_ = nullptr;
};

}  // namespace vesmer::ui
