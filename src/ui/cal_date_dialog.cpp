#include "ui/cal_date_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "settings/number_text.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

QLineEdit* DateBox(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->setMaximumWidth(64);
  return edit;
}

QString DecimalText(int value) { return QString::fromStdString(std::to_string(value)); }

// "%d" of the box, low 16 bits kept; the boxes hold what FormShow put there.
int16_t DateField(const QLineEdit* box) {
  return static_cast<int16_t>(settings::ParseLeadingInt(box->text().toStdString()).value_or(0));
}

}  // namespace

QString InitialsText(const std::array<char, 2>& initials) {
  const char* const end = std::find(initials.begin(), initials.end(), '\0');
  return QString::fromLatin1(initials.data(), end - initials.begin());
}

TForm9::TForm9(module::ParameterBlock& block, const platform::Clock& clock, QWidget* parent)
    : QDialog(parent), block_(block), clock_(clock) {
  setObjectName("TForm9");
  setWindowTitle(Tr("Calibration date"));
  setModal(true);

  initials_ = new QLineEdit(this);
  initials_->setObjectName("Initials");
  // The card keeps two characters: a third is refused as it is typed, not cut off unseen.
  initials_->setMaxLength(2);
  initials_->setMaximumWidth(64);
  day_ = DateBox("day", this);
  month_ = DateBox("month", this);
  year_ = DateBox("year", this);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(Tr(kCalibratedBy), this), 0, 0);
  fields->addWidget(initials_, 0, 1);
  fields->addWidget(new QLabel(Tr(kOnDay), this), 1, 0);
  fields->addWidget(day_, 1, 1);
  fields->addWidget(new QLabel(Tr(kMonth), this), 2, 0);
  fields->addWidget(month_, 2, 1);
  fields->addWidget(new QLabel(Tr(kYear), this), 3, 0);
  fields->addWidget(year_, 3, 1);
  fields->setColumnStretch(2, 1);

  auto* ok = new QPushButton(Tr("OK"), this);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton(Tr("Cancel"), this);
  cancel->setObjectName("CancelBtn");
  connect(ok, &QPushButton::clicked, this, &TForm9::OkBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr("Please enter your initials"), this));
  layout->addLayout(fields);
  layout->addLayout(buttons);
}

void TForm9::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TForm9::FormShow() {
  initials_->setText(InitialsText(block_.calInitials));
  const platform::CalendarDate today = platform::LocalDate(clock_.WallNow());
  day_->setText(DecimalText(today.day));
  month_->setText(DecimalText(today.month));
  year_->setText(DecimalText(today.year));
  initials_->setFocus();
  initials_->selectAll();
}

void TForm9::OkBtnClick() {
  block_.calDay = DateField(day_);
  block_.calMonth = DateField(month_);
  block_.calYear = DateField(year_);
  const QByteArray typed = initials_->text().toLatin1();
  for (size_t i = 0; i < block_.calInitials.size(); ++i) {
    block_.calInitials[i] = i < static_cast<size_t>(typed.size()) ? typed[i] : '\0';
  }
  accept();
}

}  // namespace vesmer::ui
