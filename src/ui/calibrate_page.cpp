#include "ui/calibrate_page.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "module/block_transfers.h"
#include "module/calibration_steps.h"
#include "module/captions.h"
#include "module/command_catalogue.h"
#include "module/field_ranges.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/weight_record.h"
#include "settings/number_text.h"
#include "ui/cal_date_dialog.h"
#include "ui/cause_line.h"
#include "ui/control_exits.h"
#include "ui/live_weight_page.h"
#include "ui/mnemonics.h"
#include "ui/parameter_block_texts.h"
#include "ui/rejected_entry.h"
#include "ui/round_lamp.h"
#include "ui/tr.h"

namespace vesmer::ui {

namespace captions = module::captions;

namespace {

// The first steps that two methods share.
constexpr const char* kEmptyTheScale =
    QT_TRANSLATE_NOOP("Vesmer", "1. Remove all weight from scale or place Cal Low Weight on scale");
constexpr const char* kEnterCalLowWeight =
    QT_TRANSLATE_NOOP("Vesmer", "2. Enter value of Cal Low Weight");
constexpr const char* kClickCalLow = QT_TRANSLATE_NOOP("Vesmer", "3. Click on CalLow button");

const std::vector<const char*> kY4Instructions = {
    kEmptyTheScale,
    QT_TRANSLATE_NOOP("Vesmer", "2. Enter the Cal Low Weight value"),
    kClickCalLow,
    QT_TRANSLATE_NOOP("Vesmer", "4. Click on Save button"),
    QT_TRANSLATE_NOOP("Vesmer", "5. Enter your initials and date"),
};
const std::vector<const char*> kHardInstructions = {
    kEmptyTheScale,
    kEnterCalLowWeight,
    kClickCalLow,
    QT_TRANSLATE_NOOP("Vesmer", "4. Place Span Weight on scale"),
    QT_TRANSLATE_NOOP("Vesmer", "5. Enter the Span Weight value"),
    QT_TRANSLATE_NOOP("Vesmer", "6. Click on CalHigh button"),
    QT_TRANSLATE_NOOP("Vesmer", "7. Click on Save button"),
    QT_TRANSLATE_NOOP("Vesmer", "8. Enter your initials and date"),
};
const std::vector<const char*> kSoftInstructions = {
    QT_TRANSLATE_NOOP("Vesmer", "1. Place Cal Low Weight on scale"),
    kEnterCalLowWeight,
    QT_TRANSLATE_NOOP("Vesmer", "3. Enter scale Capacity value"),
    QT_TRANSLATE_NOOP("Vesmer", "4. Enter scale Sensitivity value"),
    QT_TRANSLATE_NOOP("Vesmer", "5. Click on CalLow button"),
    QT_TRANSLATE_NOOP("Vesmer", "6. Click on Save button"),
    QT_TRANSLATE_NOOP("Vesmer", "7. Enter your initials and date"),
};

constexpr const char* kFinishedReading = QT_TRANSLATE_NOOP("Vesmer", "Finished reading params");

// The lamp of a weight not read, or read before the step now running.
const QColor kLampUnknown(160, 160, 160);

QString Steps(const std::vector<const char*>& steps) {
  QStringList lines;
  for (const char* step : steps) lines << Tr(step);
  return lines.join('\n');
}

QString InstructionsText(int method) {
  switch (method) {
    case CalibratePage::kY4Method: return Steps(kY4Instructions);
    case CalibratePage::kHardMethod: return Steps(kHardInstructions);
    case CalibratePage::kSoftMethod: return Steps(kSoftInstructions);
    default: return {};
  }
}

// The designed captions give Alt+H to both Hard and CalHigh and Alt+S to both Soft and Save,
// so those keys only moved the focus; the buttons keep theirs unless the menu bar has it.
enum Caption {
  kCalLowCaption,
  kCalHighCaption,
  kSaveCaption,
  kCancelCaption,
  kY4Caption,
  kHardCaption,
  kSoftCaption,
  kTestWeightsCaption
};
QStringList Captions() {
  return DistinctMnemonics({Tr("Cal&Low"), Tr("Cal&High"), Tr("&Save"), Tr("&Cancel"), Tr("Y&4"),
                            Tr("&Hard"), Tr("&Soft"), Tr(kTestWeightsItem)},
                           MenuBarKeys());
}

QString LastCalText(int16_t lastCalType) {
  namespace type = module::cal_type;
  switch (static_cast<uint16_t>(lastCalType)) {
    case type::kHard: return Tr("Last Calibration was Hard Cal");
    case type::kY4: return Tr("Last Calibration was Y4 Cal");
    case type::kSoft: return Tr("Last Calibration was Soft Cal");
    case type::kButton: return Tr("Last Calibration was Button Cal");
    default: return Tr(module::kNoCalibrationDone);
  }
}

// The card's verdict on a calibration command. The specific codes come first, so -7 and -6
// keep their own texts for Y4 although their low bits are set.
QString CalibrationResultText(module::CalibrationStep step, int16_t result) {
  namespace r = module::result;
  using enum module::CalibrationStep;
  const bool hard = step == kHardLow || step == kHardSpan;
  if (hard && result == r::kNotEnoughCounts) {
    return Tr("Failure: not enough counts between Span and Low");
  }
  if (hard && result == r::kDone) {
    return step == kHardLow
               ? Tr("Cal Low successfully completed. Place Span Weight on the scale and press "
                    "the CalHigh button")
               : Tr("Cal High successfully completed");
  }
  if (step == kY4 && result == r::kUnequalCapacities) {
    return Tr("Calibration failure: unequal loadcell capacities");
  }
  if (step == kY4 && result == r::kNoY4Sensor) {
    return Tr("Calibration failure: no Y4 loadcell detected");
  }
  if (step == kY4 && result == r::kDone) return Tr("Y4 Cal successfully completed");
  if (step == kSoft && result == r::kDone) return Tr("Calibration Complete");
  if (result == r::kMotionBit) return Tr("Calibration failure: scale in motion");
  if ((result & r::kAdProblemBits) != 0) return Tr("Failure. A/D problem");
  return Tr("Calibration failure: unknown error");
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString WeightEditText(float pounds, float factor, uint16_t weightUnits) {
  return Text(module::WeightText(pounds * factor, weightUnits != 0));
}

QString CapacityText(const module::ParameterBlock& block, float factor) {
  return Text(module::FixedText(block.capacity * factor, 6));
}

QString SensitivityText(const module::ParameterBlock& block) {
  return Text(module::FixedText(block.sensitivity, 6));
}

// "%f" of the edit's text; no number at its start gives none.
std::optional<float> EditNumber(const QLineEdit* edit) {
  return settings::ParseLeadingFloat(edit->text().toStdString());
}

QLineEdit* ValueEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMinimumWidth(150);
  return edit;
}

QLineEdit* RecordBox(const char* name, int width, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setFixedWidth(width);
  return box;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Editable: not read-only, a tab stop, window background; otherwise read-only, out of the
// tab order and grey.
void SetEditable(QLineEdit* edit, bool editable) {
  edit->setReadOnly(!editable);
  edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base,
                   QGuiApplication::palette().color(editable ? QPalette::Base : QPalette::Window));
  edit->setPalette(palette);
}

}  // namespace

CalibratePage::CalibratePage(PageContext& context, QWidget* parent)
    : Page(context, parent), steps_(context.state) {
  setObjectName("CalibrateSheet");

  QLabel* header = NewHeader();
  QGroupBox* methodBox = NewMethodBox();
  QGridLayout* values = NewValueEdits();
  NewMessageBoxes();
  QHBoxLayout* scale = NewScaleRow();
  QHBoxLayout* buttons = NewButtonRow();
  QHBoxLayout* record = NewCalRecordRow();

  auto* left = new QVBoxLayout;
  left->addWidget(methodBox);
  left->addLayout(values);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(calInstructions_);
  right->addWidget(calMessage_);
  right->addStretch(1);
  auto* middle = new QHBoxLayout;
  middle->addLayout(left);
  middle->addLayout(right, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(header);
  layout->addWidget(lastCal_);
  layout->addLayout(scale);
  layout->addLayout(middle, 1);
  layout->addWidget(calMessageLabel_);
  layout->addLayout(buttons);
  layout->addLayout(record);
  AddCauseLine(calMessageLabel_, state().card);

  exits_.Watch(methodBox, [this] { CalMethodExit(); });
  exits_.Watch(
      calLowWeightEdit_, [this] { calLowWeighteditExit(); },
      [this](const QKeyEvent& e) { return calLowWeighteditKeyPress(e); });
  exits_.Watch(
      spanWeightEdit_, [this] { spanweighteditExit(); },
      [this](const QKeyEvent& e) { return spanweighteditKeyPress(e); });

  calMethod_->button(lastMethod_)->setChecked(true);
  calInstructions_->setPlainText(InstructionsText(lastMethod_));
  SetCalButtons();

  weightTimer_ = context.timers.Add(kWeightInterval, false, [this] { ShowWeightBetweenSteps(); });
  DimWhenAddressChanges([this] { DisableCalButtons(); });
}

// The bold header; also makes the last-calibration line below it.
QLabel* CalibratePage::NewHeader() {
  auto* header = new QLabel(Tr("Perform one of three calibration methods"), this);
  QFont headerFont = header->font();
  headerFont.setBold(true);
  header->setFont(headerFont);
  lastCal_ = new QLabel(this);
  lastCal_->setObjectName("LastCal");
  return header;
}

QGroupBox* CalibratePage::NewMethodBox() {
  const QStringList captions = Captions();
  auto* methodBox = new QGroupBox(Tr(captions::kCalibrationMethod), this);
  methodBox->setObjectName("CalMethod");
  calMethod_ = new QButtonGroup(methodBox);
  auto* methodLayout = new QVBoxLayout(methodBox);
  for (const auto& [id, caption] :
       {std::pair{kY4Method, captions[kY4Caption]}, std::pair{kHardMethod, captions[kHardCaption]},
        std::pair{kSoftMethod, captions[kSoftCaption]}}) {
    auto* item = new QRadioButton(caption, methodBox);
    calMethod_->addButton(item, id);
    methodLayout->addWidget(item);
  }
  connect(calMethod_, &QButtonGroup::idClicked, this, &CalibratePage::CalMethodExit);
  return methodBox;
}

QGridLayout* CalibratePage::NewValueEdits() {
  calLowWeightEdit_ = ValueEdit("calLowWeightedit", this);
  spanWeightEdit_ = ValueEdit("spanweightedit", this);
  capacityEdit_ = ValueEdit("CapacityEdit", this);
  veqEdit_ = ValueEdit("VeqEdit", this);
  auto* values = new QGridLayout;
  int row = 0;
  for (const auto& [caption, edit] :
       {std::pair{Tr(captions::kCalLowWeight), calLowWeightEdit_},
        std::pair{Tr(captions::kSpanWeight), spanWeightEdit_},
        std::pair{Tr(captions::kCapacity), capacityEdit_},
        std::pair{Tr(captions::kSensitivity), veqEdit_}}) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(edit);
    values->addWidget(label, row, 0);
    values->addWidget(edit, row++, 1);
  }
  return values;
}

// The message line under the steps, the instructions and the outcome box.
void CalibratePage::NewMessageBoxes() {
  calMessageLabel_ = new QLabel(this);
  calMessageLabel_->setObjectName("CalMessageLabel");
  calInstructions_ = new QPlainTextEdit(this);
  calInstructions_->setObjectName("CalInstructions");
  calInstructions_->setReadOnly(true);
  calInstructions_->setFocusPolicy(Qt::NoFocus);
  calInstructions_->setMinimumWidth(420);
  // Room for the longest list, eight steps.
  calInstructions_->setFixedHeight(calInstructions_->fontMetrics().lineSpacing() * 9 + 12);
  calMessage_ = new QPlainTextEdit(this);
  calMessage_->setObjectName("CalMessage");
  calMessage_->setReadOnly(true);
  calMessage_->setFocusPolicy(Qt::NoFocus);
  calMessage_->setMinimumWidth(420);
  calMessage_->setMaximumHeight(calMessage_->fontMetrics().lineSpacing() * 4);
}

QHBoxLayout* CalibratePage::NewScaleRow() {
  gross_ = RecordBox("CalGross", 150, this);
  motion_ = new RoundLamp(kLampUnknown, this);
  motion_->setObjectName("CalMotion");
  weightMessage_ = new QLabel(this);
  weightMessage_->setObjectName("CalWeightMessage");
  auto* scale = new QHBoxLayout;
  scale->addWidget(new QLabel(Tr("Gross"), this));
  scale->addWidget(gross_);
  scale->addSpacing(12);
  scale->addWidget(motion_);
  scale->addWidget(new QLabel(Tr(captions::kMotion), this));
  scale->addSpacing(12);
  scale->addWidget(weightMessage_);
  scale->addStretch(1);
  return scale;
}

QHBoxLayout* CalibratePage::NewButtonRow() {
  const QStringList captions = Captions();
  calLow_ = Button("CalLow", captions[kCalLowCaption], this);
  calHigh_ = Button("CalHigh", captions[kCalHighCaption], this);
  calSave_ = Button("CalSave", captions[kSaveCaption], this);
  cancel_ = Button("Cancel", captions[kCancelCaption], this);
  connect(calLow_, &QPushButton::clicked, this, &CalibratePage::CalLowClick);
  connect(calHigh_, &QPushButton::clicked, this, &CalibratePage::CalHighClick);
  connect(calSave_, &QPushButton::clicked, this, &CalibratePage::CalSaveClick);
  connect(cancel_, &QPushButton::clicked, this, &CalibratePage::CancelClick);
  testWeights_ = Button("TestWeights", captions[kTestWeightsCaption], this);
  testWeights_->setVisible(static_cast<bool>(context().openTestWeights));
  connect(testWeights_, &QPushButton::clicked, this, &CalibratePage::TestWeightsClick);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (cancel_->isEnabled()) cancel_->click();
  });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {calLow_, calHigh_, calSave_, cancel_}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(testWeights_);
  return buttons;
}

// Who calibrated and when, as the card holds it.
QHBoxLayout* CalibratePage::NewCalRecordRow() {
  initials_ = RecordBox("Initials", 40, this);
  day_ = RecordBox("day", 40, this);
  month_ = RecordBox("month", 40, this);
  year_ = RecordBox("year", 56, this);
  auto* record = new QHBoxLayout;
  for (const auto& [caption, box] :
       {std::pair{Tr(kCalibratedBy), initials_}, std::pair{Tr(kOnDay), day_},
        std::pair{Tr(kMonth), month_}, std::pair{Tr(kYear), year_}}) {
    record->addWidget(new QLabel(caption, this));
    record->addWidget(box);
    record->addSpacing(8);
  }
  record->addStretch(1);
  return record;
}

// The timer queue outlives the pages.
CalibratePage::~CalibratePage() { SetWeightPoll(false); }

bool CalibratePage::eventFilter(QObject* watched, QEvent* event) {
  if (exits_.Handle(watched, event)) return true;
  return Page::eventFilter(watched, event);
}

void CalibratePage::CalibrateSheetEnter() {
  shown_ = true;
  if (!state().parametersRead) {
    calMessageLabel_->setText(Tr(kReadingParameters));
    calMessageLabel_->repaint();
    if (!module::ReadParameterBlock(state()).ok()) {
      calMessageLabel_->setText(Tr(module::kCommunicationFailure));
      DisableCalButtons();
      return;
    }
  }
  calMessageLabel_->clear();
  steps_.Forget();
  calMethod_->button(lastMethod_)->setChecked(true);
  lastMethod_ = -1;
  CalMethodExit();
  ShowCalValues();
  SetCalButtons();
  SetWeightPoll(true);
}

void CalibratePage::Reread() {
  if (!steps_.pending()) {
    Page::Reread();
    return;
  }
  SetWeightPoll(true);
  ShowWeightBetweenSteps();
}

bool CalibratePage::weightPollEnabled() { return context().timers.IsEnabled(weightTimer_); }

void CalibratePage::SetWeightPoll(bool enabled) {
  context().timers.SetEnabled(weightTimer_, enabled && shown_);
}

void CalibratePage::MarkWeightStale() {
  gross_->setEnabled(false);
  motion_->SetColor(kLampUnknown);
}

void CalibratePage::ShowWeightBetweenSteps() {
  const std::optional<module::CardStatus> read = steps_.ReadWeightBetweenSteps();
  if (!read) return;
  if (!read->ok()) {
    // Every further read would hold the page up for as long; the next step, F5 or the next
    // entry tries again.
    SetWeightPoll(false);
    gross_->clear();
    MarkWeightStale();
    weightMessage_->setText(Tr(module::kCommunicationFailure));
    return;
  }
  const module::WeightRecord& record = state().weight;
  // The unit as the card weighs now, which a calibration does not change.
  const bool kilograms = (record.statusWord & module::status_bits::kPounds) == 0;
  const float factor = kilograms ? module::kKilogramFactor : module::kPoundFactor;
  gross_->setText(Text(module::WeightText(record.grossWeight * factor, kilograms)));
  gross_->setEnabled(true);
  motion_->SetColor(record.statusWord & module::status_bits::kMotion ? LiveWeightPage::kLampRed
                                                                     : LiveWeightPage::kLampGreen);
  weightMessage_->clear();
}

// Half a hard calibration left in the card would be kept by the next save of any page, so
// leaving restores the old calibration instead.
void CalibratePage::CalibrateSheetExit() {
  shown_ = false;
  SetWeightPoll(false);
  if (!steps_.pending()) return;
  if (steps_.halfHard()) {
    CancelClick();
  } else {
    CalSaveClick();
  }
}

// The dialog follows the scale on its own poll: the page's would only compete with it.
void CalibratePage::TestWeightsClick() {
  SetWeightPoll(false);
  context().openTestWeights(this);
  SetWeightPoll(true);
}

void CalibratePage::CalMethodExit() {
  const int selected = calMethod_->checkedId();
  if (selected == lastMethod_) return;
  lastMethod_ = selected;
  // The outcome box keeps only outcomes: the instructions have their own, which no outcome
  // overwrites.
  if (selected >= kY4Method && selected <= kSoftMethod) {
    calInstructions_->setPlainText(InstructionsText(selected));
    calMessage_->clear();
  }
  SetCalButtons();
}

void CalibratePage::SetCalButtons() {
  const int method = calMethod_->checkedId();
  calLow_->setEnabled(true);
  calHigh_->setEnabled(method == kHardMethod);
  SetEditable(spanWeightEdit_, method == kHardMethod);
  SetEditable(capacityEdit_, method == kSoftMethod);
  SetEditable(veqEdit_, method == kSoftMethod);
  calSave_->setEnabled(steps_.pending() && !steps_.halfHard());
  cancel_->setEnabled(steps_.pending());
  SetEditable(calLowWeightEdit_, true);
}

void CalibratePage::DisableCalButtons() {
  for (QPushButton* button : {calLow_, calHigh_, calSave_, cancel_}) button->setEnabled(false);
  MarkWeightStale();
}

void CalibratePage::ShowLastCal() {
  lastCal_->setText(LastCalText(state().block.lastCalType));
  lastCal_->repaint();
}

void CalibratePage::ShowCalRecord() {
  const module::ParameterBlock& block = state().block;
  initials_->setText(InitialsText(block.calInitials));
  day_->setText(Text(std::to_string(block.calDay)));
  month_->setText(Text(std::to_string(block.calMonth)));
  year_->setText(Text(std::to_string(block.calYear)));
}

void CalibratePage::ShowCalValues() {
  const module::ParameterBlock& block = state().block;
  ShowLastCal();
  capacityEdit_->setText(CapacityText(block, state().weightUnitFactor));
  veqEdit_->setText(SensitivityText(block));
  ShowCalRecord();
  state().weightUnitFactor = module::WeightUnitFactor(block.weightUnits);
  const float factor = state().weightUnitFactor;
  spanWeightEdit_->setText(WeightEditText(block.spanWeight, factor, block.weightUnits));
  calLowWeightEdit_->setText(WeightEditText(block.calLowWeight, factor, block.weightUnits));
}

void CalibratePage::WeightEditExit(QLineEdit* edit, float& field) {
  calMessageLabel_->clear();
  const std::optional<float> number = EditNumber(edit);
  if (number && module::TakesWeight(*number)) {
    field = module::KeepIfClose(field, *number / state().weightUnitFactor);
  } else {
    calMessageLabel_->setText(Tr(kOutOfRange));
    MarkRejected(*edit);
  }
  ShowCalValues();
}

void CalibratePage::spanweighteditExit() { WeightEditExit(spanWeightEdit_, state().block.spanWeight); }

void CalibratePage::calLowWeighteditExit() {
  WeightEditExit(calLowWeightEdit_, state().block.calLowWeight);
}

bool CalibratePage::spanweighteditKeyPress(const QKeyEvent& event) {
  if (!IsEnterKey(event)) return false;
  spanweighteditExit();
  return true;
}

bool CalibratePage::calLowWeighteditKeyPress(const QKeyEvent& event) {
  if (!IsEnterKey(event)) return false;
  calLowWeighteditExit();
  return true;
}

void CalibratePage::SetCalMessage(const QString& text) {
  calMessage_->setPlainText(text);
  calMessage_->repaint();
}

void CalibratePage::CalLowClick() {
  switch (calMethod_->checkedId()) {
    case kY4Method: Y4Calibration(); break;
    case kHardMethod: HardStep(&module::CalibrationSteps::HardLow); break;
    case kSoftMethod: SoftCalibration(); break;
    default: break;
  }
}

void CalibratePage::CalHighClick() { HardStep(&module::CalibrationSteps::HardSpan); }

bool CalibratePage::PrepareHardCal() {
  if (!steps_.SpanAboveLow()) return false;
  DisableCalButtons();
  SetCalMessage(Tr(module::kCommandInProgress));
  return true;
}

void CalibratePage::ReportHardCal(const module::StepOutcome& outcome) {
  if (outcome.status == module::CalibrationSteps::kSpanNotAboveLow) {
    calMessage_->setPlainText(Tr("Cannot calibrate if Span Weight is less than Cal Low Weight"));
  } else if (!outcome.status.ok()) {
    calMessage_->setPlainText(Tr(module::kCommunicationFailure));
  } else {
    calMessage_->setPlainText(CalibrationResultText(outcome.step, outcome.resultCode));
  }
}

void CalibratePage::HardStep(module::StepOutcome (module::CalibrationSteps::*step)()) {
  module::StepOutcome outcome{module::CalibrationStep::kHardLow,
                              module::CalibrationSteps::kSpanNotAboveLow};
  if (PrepareHardCal()) outcome = (steps_.*step)();
  ReportHardCal(outcome);
  SetCalButtons();
  calMessage_->repaint();
  SetWeightPoll(true);
}

void CalibratePage::Y4Calibration() {
  SetCalMessage(Tr(module::kCommandInProgress));
  DisableCalButtons();
  ReportStep(steps_.Y4());
}

// Taken as typed, unchecked; but an edit without a number calibrates nothing: the card would
// calibrate on the value held before.
void CalibratePage::SoftCalibration() {
  const module::ParameterBlock& block = state().block;
  const std::optional<float> capacity = EditNumber(capacityEdit_);
  const std::optional<float> sensitivity = EditNumber(veqEdit_);
  if (!capacity || !sensitivity) {
    calMessageLabel_->setText(Tr(kOutOfRange));
    if (!capacity) {
      capacityEdit_->setText(CapacityText(block, state().weightUnitFactor));
      MarkRejected(*capacityEdit_);
    }
    if (!sensitivity) {
      veqEdit_->setText(SensitivityText(block));
      MarkRejected(*veqEdit_);
    }
    return;
  }
  calMessageLabel_->clear();
  DisableCalButtons();
  SetCalMessage(Tr(module::kCommandInProgress));
  ReportStep(steps_.Soft(*capacity, *sensitivity));
}

void CalibratePage::ReportStep(const module::StepOutcome& outcome) {
  calMessage_->setPlainText(!outcome.status.ok()
                                ? Tr(module::kCommunicationFailure)
                                : CalibrationResultText(outcome.step, outcome.resultCode));
  SetCalButtons();
  calMessage_->repaint();
  SetWeightPoll(true);
}

// Half a hard calibration is never kept: Save stays disabled until a step goes through.
void CalibratePage::CalSaveClick() {
  if (steps_.halfHard()) return;
  TForm9* dialog = context().calibrationDateDialog;
  if (dialog == nullptr || dialog->exec() != QDialog::Accepted) return;
  ClearRejectedMarks(*this);
  DisableCalButtons();
  context().inspectorSensors = -1;
  SetCalMessage(Tr("Saving Calibration Values"));

  if (!steps_.SaveCalibration().ok()) {
    calMessage_->setPlainText(Tr(module::kCommunicationFailure));
  } else {
    SetCalMessage(Tr("Save Completed OK, Reading Params"));
    if (const std::optional<module::CardStatus> read = steps_.ReadAfterSave()) {
      calMessage_->setPlainText(!read->ok() ? Tr(module::kCommunicationFailure)
                                            : Tr(kFinishedReading));
    } else {
      // A remote rack's block is read again on the next entry that needs it.
      calMessage_->clear();
    }
  }
  SetCalButtons();
  calMessage_->repaint();
  ShowLastCal();
  // Who calibrated and when, as the block now holds it: read back from the card, or for a
  // remote rack as just entered.
  ShowCalRecord();
  SetWeightPoll(true);
}

void CalibratePage::CancelClick() {
  DisableCalButtons();
  SetCalMessage(Tr("Restoring Old Calibration Values"));
  SetCalMessage(!steps_.Restore().ok() ? Tr(module::kCommunicationFailure)
                                       : Tr("Restore Completed OK, reading params"));
  SetCalMessage(!steps_.ReadAfterRestore().ok() ? Tr(module::kCommunicationFailure)
                                                : Tr(kFinishedReading));
  SetCalButtons();
  SetWeightPoll(true);
}

}  // namespace vesmer::ui
