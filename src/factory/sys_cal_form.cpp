#include "factory/sys_cal_form.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <tuple>

#include "factory/calibration_log.h"
#include "factory/log_navigator.h"
#include "factory/log_view.h"
#include "factory/message_reporter.h"

namespace vesmer::factory {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
std::string Text(const QLabel* label) { return label->text().toStdString(); }

// Only a text that changed is set again: an edit keeps its cursor and undo history.
void SetText(QLineEdit* edit, const std::string& text) {
  if (Text(edit) != text) edit->setText(Text(text));
}

void SetText(QLabel* label, const std::string& text) {
  if (Text(label) != text) label->setText(Text(text));
}

QLineEdit* NewEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(name, parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(20, '0')));
  return edit;
}

QLabel* NewResultLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // As wide as the longest result, so that showing the results moves nothing.
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kNonVolatileError) + 8);
  QSizePolicy policy = label->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  label->setSizePolicy(policy);
  label->hide();
  return label;
}

QPushButton* NewButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QCoreApplication::translate("Vesmer", caption), parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm6::TForm6(SysCalContext context, std::unique_ptr<LogDataset> log, MessageReporter& messages,
               QWidget* parent)
    : QDialog(parent), log_(std::move(log)), messages_(messages) {
  setObjectName("Form6");
  setWindowTitle(QCoreApplication::translate("Vesmer", "System Calibration"));
  BuildControls();
  run_ = std::make_unique<SysCalRun>(context, static_cast<SysCalDisplay&>(*this), WidgetScreen());
  view_ = new LogView(*log_, DBGrid1_, DBNavigator1_, messages_, this);
  // The wait for a table another program keeps locked shows on the error line, which gets
  // its text back when the wait ends.
  log_->SetLockNotice([this](const std::string& text) {
    if (!text.empty()) {
      errorBeforeLockWait_ = Text(syserrormsg_);
      SetText(syserrormsg_, text);
    } else {
      SetText(syserrormsg_, errorBeforeLockWait_);
    }
    syserrormsg_->repaint();
  });
  connect(CalibrateBtn_, &QPushButton::clicked, this, &TForm6::CalibrateBtnClick);
  connect(Read_, &QPushButton::clicked, this, &TForm6::ReadClick);
  connect(Save_, &QPushButton::clicked, this, &TForm6::SaveClick);
}

TForm6::~TForm6() = default;

void TForm6::BuildControls() {
  NonVolError_ = NewResultLabel("NonVolError", this);
  SerialNumEdit_ = NewEdit("SerialNumEdit", this);
  gainEdit_ = NewEdit("gainEdit", this);
  offsetEdit_ = NewEdit("offsetEdit", this);
  IgainEdit_ = NewEdit("IgainEdit", this);
  IgainEdit_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  IoffsetEdit_ = NewEdit("IoffsetEdit", this);
  Operator_ = NewEdit("Operator", this);
  // No more than the log keeps, so that what the operator sees is what is logged.
  const LogField& logged = log_->layout().fields[static_cast<size_t>(*LogFieldIndex("OPERATOR"))];
  Operator_->setMaxLength(logged.width);
  Operator_->setText("Operator");
  Y4Error_ = NewResultLabel("Y4Error", this);
  GainError_ = NewResultLabel("GainError", this);
  OffsetError_ = NewResultLabel("OffsetError", this);
  IGainError_ = NewResultLabel("IGainError", this);
  IOffsetError_ = NewResultLabel("IOffsetError", this);
  QGridLayout* values = ValuesGrid();
  QVBoxLayout* buttons = NewButtonColumn();
  NewMessageLines();

  DBNavigator1_ = new LogNavigator(this);
  DBNavigator1_->setObjectName("DBNavigator1");
  DBGrid1_ = new QTableView(this);
  DBGrid1_->setObjectName("DBGrid1");
  DBGrid1_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  DBGrid1_->horizontalHeader()->setHighlightSections(false);
  DBGrid1_->setMinimumHeight(DBGrid1_->fontMetrics().height() * 12);

  auto* top = new QHBoxLayout;
  top->addLayout(values);
  top->addSpacing(24);
  top->addLayout(buttons);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(syscalprompt_);
  layout->addWidget(syserrormsg_);
  layout->addSpacing(8);
  layout->addWidget(DBNavigator1_);
  layout->addWidget(DBGrid1_, 1);

  setTabOrder(SerialNumEdit_, gainEdit_);
  setTabOrder(gainEdit_, offsetEdit_);
  setTabOrder(offsetEdit_, IoffsetEdit_);
  setTabOrder(IoffsetEdit_, Operator_);
  setTabOrder(Operator_, CalibrateBtn_);
  setTabOrder(CalibrateBtn_, Read_);
  setTabOrder(Read_, Save_);
  setTabOrder(Save_, DBGrid1_);
  FitToScreen();
}

QGridLayout* TForm6::ValuesGrid() {
  auto* values = new QGridLayout;
  values->addWidget(NonVolError_, 0, 1, 1, 2);
  const std::array<std::tuple<const char*, QLineEdit*, QLabel*>, 5> rows{{
      {QT_TRANSLATE_NOOP("Vesmer", "Serial Number"), SerialNumEdit_, Y4Error_},
      {QT_TRANSLATE_NOOP("Vesmer", "ADC Gain"), gainEdit_, GainError_},
      {QT_TRANSLATE_NOOP("Vesmer", "ADC Offset"), offsetEdit_, OffsetError_},
      {QT_TRANSLATE_NOOP("Vesmer", "I gain"), IgainEdit_, IGainError_},
      {QT_TRANSLATE_NOOP("Vesmer", "I Offset"), IoffsetEdit_, IOffsetError_},
  }};
  int row = 1;
  for (const auto& [caption, edit, result] : rows) {
    auto* label = new QLabel(QCoreApplication::translate("Vesmer", caption), this);
    label->setBuddy(edit);
    values->addWidget(label, row, 0);
    values->addWidget(edit, row, 1);
    values->addWidget(result, row, 2);
    ++row;
  }
  values->addWidget(Operator_, row, 1);
  return values;
}

QVBoxLayout* TForm6::NewButtonColumn() {
  CalibrateBtn_ = NewButton("CalibrateBtn", QT_TRANSLATE_NOOP("Vesmer", "Ca&librate"), this);
  Read_ = NewButton("Read", QT_TRANSLATE_NOOP("Vesmer", "&Read"), this);
  Save_ = NewButton("Save", QT_TRANSLATE_NOOP("Vesmer", "&Save"), this);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(CalibrateBtn_);
  buttons->addWidget(Read_);
  buttons->addWidget(Save_);
  buttons->addStretch(1);
  return buttons;
}

// The prompt and the error line, bold and wide enough for their longest texts.
void TForm6::NewMessageLines() {
  syscalprompt_ = new QLabel("syscalprompt", this);
  syscalprompt_->setObjectName("syscalprompt");
  syserrormsg_ = new QLabel("error message", this);
  syserrormsg_->setObjectName("syserrormsg");
  for (QLabel* line : {syscalprompt_, syserrormsg_}) {
    QFont font = line->font();
    font.setBold(true);
    line->setFont(font);
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QString(26, 'W')));
  }
  QPalette alarm = syserrormsg_->palette();
  alarm.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
  syserrormsg_->setPalette(alarm);
}

void TForm6::FitToScreen() {
  // No larger than the screen it opens on, less the room of a window manager's frame: at a
  // large scale 960 by 640 is more than a whole screen.
  QSize size(960, 640);
  if (const QScreen* shownOn = screen()) {
    size = size.boundedTo(shownOn->availableGeometry().size() - QSize(16, 40));
  }
  resize(size);
}

void TForm6::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    FormShow();
  }
}

void TForm6::FormShow() {
  run_->TakeTexts(EditTexts());
  run_->Show();
}

void TForm6::ReadClick() {
  run_->TakeTexts(EditTexts());
  run_->Read();
}

void TForm6::CalibrateBtnClick() {
  run_->TakeTexts(EditTexts());
  run_->Calibrate();
}

void TForm6::SaveClick() {
  run_->TakeTexts(EditTexts());
  run_->Save();
}

SysCalTexts TForm6::EditTexts() const {
  return {Text(SerialNumEdit_), Text(gainEdit_),    Text(offsetEdit_),
          Text(IgainEdit_),     Text(IoffsetEdit_), Text(Operator_)};
}

SysCalScreen TForm6::WidgetScreen() const {
  return {.prompt = Text(syscalprompt_),
          .error = Text(syserrormsg_),
          .texts = EditTexts(),
          .results = {Text(NonVolError_), Text(Y4Error_), Text(GainError_), Text(OffsetError_),
                      Text(IGainError_), Text(IOffsetError_)},
          .buttonsEnabled = Read_->isEnabled(),
          .resultsVisible = !NonVolError_->isHidden()};
}

void TForm6::Show(const SysCalScreen& screen, bool drawNow) {
  SetText(syscalprompt_, screen.prompt);
  SetText(syserrormsg_, screen.error);
  const SysCalTexts& texts = screen.texts;
  SetText(SerialNumEdit_, texts.serialNumber);
  SetText(gainEdit_, texts.adcGain);
  SetText(offsetEdit_, texts.adcOffset);
  SetText(IgainEdit_, texts.currentGain);
  SetText(IoffsetEdit_, texts.currentOffset);
  SetText(Operator_, texts.operatorName);
  const SysCalResults& results = screen.results;
  const std::array<std::pair<QLabel*, const std::string*>, 6> labels{{
      {NonVolError_, &results.nonVolatile},
      {Y4Error_, &results.y4},
      {GainError_, &results.adcGain},
      {OffsetError_, &results.adcOffset},
      {IGainError_, &results.currentGain},
      {IOffsetError_, &results.currentOffset},
  }};
  for (const auto& [label, text] : labels) {
    SetText(label, *text);
    label->setVisible(screen.resultsVisible);
  }
  for (QPushButton* button : {Read_, CalibrateBtn_, Save_}) {
    button->setEnabled(screen.buttonsEnabled);
  }
  // No paint event runs until the handler returns: the step's text is drawn before it blocks.
  if (drawNow) syscalprompt_->repaint();
}

platform::Status TForm6::AppendToLog(const CalibrationEntry& entry) {
  platform::Status refusal = AppendLogRecord(*log_, entry);
  view_->Sync();
  return refusal;
}

void TForm6::ShowLogRefusal(const std::string& reason) {
  messages_.ShowMessage(this, Text(reason));
}

}  // namespace vesmer::factory
