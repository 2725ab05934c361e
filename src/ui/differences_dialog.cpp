#include "ui/differences_dialog.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesmer::ui {
namespace {

QTableWidget* NewTable(const std::vector<module::FieldDifference>& differences,
                       const QStringList& headers, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(differences.size()), 4, parent);
  table->setObjectName("DifferencesTable");
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int row = 0; row < table->rowCount(); ++row) {
    const module::FieldDifference& d = differences[static_cast<size_t>(row)];
    const QString cells[] = {Tr(d.label), QString::fromStdString(d.card),
                             QString::fromStdString(d.file), QString::fromStdString(d.unit)};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 1 || column == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

DifferencesDialog::DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                                     const QString& fileName, Purpose purpose, QWidget* parent)
    : QDialog(parent) {
  Build(differences, fileName, purpose, nullptr);
}

DifferencesDialog::DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                                     const QString& fileName, const OtherCard& otherCard,
                                     QWidget* parent)
    : QDialog(parent) {
  Build(differences, fileName, Purpose::kRestore, &otherCard);
}

DifferencesDialog::DifferencesDialog(const std::vector<module::FieldDifference>& differences,
                                     const QString& firstName, const QString& secondName,
                                     QWidget* parent)
    : QDialog(parent) {
  Build(differences, firstName, Purpose::kCompare, nullptr, &secondName);
}

bool DifferencesDialog::withCalibration() const {
  return withCalibration_ && withCalibration_->isChecked();
}

void DifferencesDialog::Build(const std::vector<module::FieldDifference>& differences,
                              const QString& fileName, Purpose purpose, const OtherCard* otherCard,
                              const QString* secondName) {
  const bool restore = purpose == Purpose::kRestore;
  setObjectName(restore      ? "RestoreConfirmation"
                : secondName ? "FilesCompareResult"
                             : "CompareResult");
  setWindowTitle(restore      ? Tr(kRestoreFromFile)
                 : secondName ? Tr("Compare two parameter files")
                              : Tr(kCompareWithFile));
  const int count = static_cast<int>(differences.size());
  auto* layout = new QVBoxLayout(this);
  if (otherCard) layout->addWidget(NewOtherCardWarning(fileName, *otherCard));
  auto* label = new QLabel(SummaryText(count, fileName, restore, otherCard, secondName), this);
  label->setObjectName("DifferencesText");
  label->setWordWrap(true);
  layout->addWidget(label);
  const QStringList headers = secondName
                                  ? QStringList{Tr("Field"), fileName, *secondName, Tr("Unit")}
                                  : QStringList{Tr("Field"), Tr("Card"), Tr("File"), Tr("Unit")};
  if (count > 0) layout->addWidget(NewTable(differences, headers, this), 1);
  if (otherCard && !otherCard->calibration.empty()) AddCalibrationChoice(*layout, *otherCard);

  QDialogButtonBox* buttons = NewButtons(restore);
  layout->addWidget(buttons);
  resize(560, count > 0 ? 420 : 160);
}

// What the dialog lists, or that there is nothing to list.
QString DifferencesDialog::SummaryText(int count, const QString& fileName, bool restore,
                                       const OtherCard* otherCard, const QString* secondName) {
  if (secondName) {
    return count == 0
               ? Tr("%1 and %2 hold the same values.").arg(fileName, *secondName)
               : Tr("%1 fields differ between %2 and %3:").arg(count).arg(fileName, *secondName);
  }
  if (count == 0 && !otherCard) return Tr("The card holds the values of %1.").arg(fileName);
  if (restore) {
    return Tr("Restoring %1 writes these %2 fields to the card and has the card keep "
              "them. The factory part of the card stays as it is.")
        .arg(fileName)
        .arg(count);
  }
  return Tr("%1 fields of the card differ from %2:").arg(count).arg(fileName);
}

QLabel* DifferencesDialog::NewOtherCardWarning(const QString& fileName,
                                               const OtherCard& otherCard) {
  auto* warning =
      new QLabel(Tr("%1 is a backup of another card: serial number %2, this card is %3. Its "
                    "calibration stays as this card holds it unless you tick the box below.")
                     .arg(fileName)
                     .arg(otherCard.fileSerial)
                     .arg(otherCard.cardSerial),
                 this);
  warning->setObjectName("OtherCardWarning");
  warning->setWordWrap(true);
  QFont bold = warning->font();
  bold.setBold(true);
  warning->setFont(bold);
  return warning;
}

// The box that takes the other card's calibration too, with the fields it holds.
void DifferencesDialog::AddCalibrationChoice(QVBoxLayout& layout, const OtherCard& otherCard) {
  QStringList names;
  for (const std::string& name : otherCard.calibration) names << QString::fromStdString(name);
  withCalibration_ = new QCheckBox(Tr("Also restore the other card's calibration:"), this);
  withCalibration_->setObjectName("WithCalibration");
  layout.addWidget(withCalibration_);
  // The list wraps: all of a calibration is wider than the dialog.
  auto* fields = new QLabel(names.join(", "), this);
  fields->setObjectName("CalibrationFields");
  fields->setWordWrap(true);
  fields->setIndent(withCalibration_->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                    withCalibration_->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
  layout.addWidget(fields);
}

QDialogButtonBox* DifferencesDialog::NewButtons(bool restore) {
  auto* buttons = new QDialogButtonBox(this);
  if (restore) {
    buttons->addButton(Tr("&Restore"), QDialogButtonBox::AcceptRole)
        ->setObjectName("RestoreButton");
    buttons->addButton(QDialogButtonBox::Cancel)->setDefault(true);
  } else {
    buttons->addButton(QDialogButtonBox::Close);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  return buttons;
}

}  // namespace vesmer::ui
