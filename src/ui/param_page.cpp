#include "ui/param_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/field_ranges.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/page_writes.h"
#include "settings/number_text.h"
#include "ui/cause_line.h"
#include "ui/page_dimming.h"
#include "ui/parameter_block_texts.h"
#include "ui/rejected_entry.h"
#include "ui/tr.h"
#include "ui/up_down_control.h"

namespace vesmer::ui {

namespace captions = module::captions;

namespace {

constexpr const char* kNonNegativeHint = QT_TRANSLATE_NOOP("Vesmer", "should be non-negative");

static_assert(std::size(module::kFilterTexts) == module::kFilterChoices);

// Room for the weight format, "%10.3f lbs", in a font whose digits and blanks line up.
QLineEdit* NewWeightEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(17, '0')));
  return edit;
}

QLineEdit* NewCountEdit(const char* name, const char* hint, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(Tr(hint));
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(8, '0')));
  return edit;
}

QCheckBox* NewCheckBox(const char* name, const char* caption, QWidget* parent) {
  auto* box = new QCheckBox(Tr(caption), parent);
  box->setObjectName(name);
  return box;
}

QLabel* NewLabel(const char* caption, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(Tr(caption), parent);
  label->setBuddy(buddy);
  return label;
}

// The spin control's edit with its arrows right beside it.
QHBoxLayout* EditWithArrows(QLineEdit* edit, UpDownControl* upDown) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(edit);
  row->addWidget(upDown);
  row->addStretch();
  return row;
}

}  // namespace

ParamPage::ParamPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  setObjectName("ParamSheet");
  BuildLayout();
  WatchControls();
  DimWhenAddressChanges([this] { SetControlsDimmed(*this, true); });
}

// Widgets are made in tab order, the captions after them.
void ParamPage::BuildLayout() {
  tareWeightEdit_ = NewWeightEdit("tareweightedit", this);
  QGroupBox* unitsBox = NewUnitsBox();
  NewFilterControls();
  NewToleranceControls();
  NewVersionAndSave();

  auto* columns = new QHBoxLayout;
  columns->setSpacing(40);
  columns->addLayout(FieldsGrid(unitsBox));
  columns->addLayout(TolerancesGrid());

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(version_);
  bottom->addStretch();
  bottom->addWidget(paramsSave_);

  auto* content = new QVBoxLayout;
  content->addLayout(columns);
  content->addSpacing(16);
  content->addLayout(bottom);
  content->addWidget(paramMessage_);
  content->addWidget(unsaved_->line());
  content->addStretch(1);

  // Save stays beside the controls however wide the window is.
  auto* page = new QHBoxLayout(this);
  page->addLayout(content);
  page->addStretch(1);
  AddCauseLine(paramMessage_, state().card);
}

QGroupBox* ParamPage::NewUnitsBox() {
  auto* unitsBox = new QGroupBox(Tr(captions::kWeightUnits), this);
  unitsBox->setObjectName("WeightUnits");
  weightUnits_ = new QButtonGroup(unitsBox);
  auto* unitColumns = new QHBoxLayout(unitsBox);
  for (const auto& [id, caption] :
       {std::pair{kPounds, Tr(captions::kPounds)}, {kKilograms, Tr(captions::kKilograms)}}) {
    auto* item = new QRadioButton(caption, unitsBox);
    weightUnits_->addButton(item, id);
    unitColumns->addWidget(item);
  }
  return unitsBox;
}

// The vibration filter, the averaging and the rate-of-change time base.
void ParamPage::NewFilterControls() {
  steadixBox_ = new QComboBox(this);
  steadixBox_->setObjectName("steadixbox");
  steadixBox_->setEditable(true);
  steadixBox_->setInsertPolicy(QComboBox::NoInsert);
  for (const char* item : module::kFilterTexts) steadixBox_->addItem(item);
  steadixBox_->setCurrentIndex(-1);

  numAverageEdit_ =
      NewCountEdit("numAverageEdit", QT_TRANSLATE_NOOP("Vesmer", "limit is 1-255"), this);
  numAveUpDown_ =
      new UpDownControl(*numAverageEdit_, module::kMinAverages, module::kMaxAverages, this);
  numAveUpDown_->setObjectName("NumAveUpDown");
  rocBaseEdit_ = NewCountEdit("ROCbaseEdit", QT_TRANSLATE_NOOP("Vesmer", "limit is 1-1800"), this);
  rocTimeBaseUpDown_ = new UpDownControl(*rocBaseEdit_, module::kMinRocTimeBase,
                                         module::kMaxRocTimeBase, this);
  rocTimeBaseUpDown_->setObjectName("RocTimeBaseUpDown");
}

void ParamPage::NewToleranceControls() {
  zeroTolEdit_ = NewWeightEdit("zeroTolEdit", this);
  autoZeroTolEdit_ = NewWeightEdit("AutoZeroTolEdit", this);
  motionTolEdit_ = NewWeightEdit("MotionTolEdit", this);
  for (QLineEdit* tolerance : {zeroTolEdit_, autoZeroTolEdit_, motionTolEdit_}) {
    tolerance->setToolTip(Tr(kNonNegativeHint));
  }

  zeroTrackEnabled_ =
      NewCheckBox("ZeroTrackEnabled", captions::kZeroTrackEnabled, this);
  tareEnabled_ = NewCheckBox("TareEnabled", captions::kTareEnabled, this);
  zeroEnabled_ = NewCheckBox("ZeroEnabled", captions::kZeroEnabled, this);
}

// The card's version, Save, the message line and the unsaved-changes line.
void ParamPage::NewVersionAndSave() {
  version_ = new QLineEdit(this);
  version_->setObjectName("Version");
  version_->setReadOnly(true);
  version_->setFocusPolicy(Qt::NoFocus);
  QPalette grey = version_->palette();
  grey.setColor(QPalette::Base, Qt::gray);
  grey.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
  version_->setPalette(grey);
  version_->setMaximumWidth(version_->fontMetrics().horizontalAdvance(QString(16, '0')));

  paramsSave_ = new QPushButton(Tr("&Save"), this);
  paramsSave_->setObjectName("ParamsSave");
  connect(paramsSave_, &QPushButton::clicked, this, &ParamPage::ParamsSaveClick);

  paramMessage_ = new QLabel(this);
  paramMessage_->setObjectName("ParamMessage");
  unsaved_.emplace(*this, state(), module::ParameterPageFields(), paramMessage_);
}

QGridLayout* ParamPage::FieldsGrid(QGroupBox* unitsBox) {
  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(12);
  fields->setVerticalSpacing(8);
  fields->addWidget(NewLabel(captions::kTareWeight, tareWeightEdit_, this), 0, 0);
  fields->addWidget(tareWeightEdit_, 0, 1);
  fields->addWidget(unitsBox, 1, 0, 1, 2);
  fields->addWidget(NewLabel(captions::kSteadix, steadixBox_, this), 2, 0);
  fields->addWidget(steadixBox_, 2, 1);
  fields->addWidget(NewLabel(captions::kNumAverages, numAverageEdit_, this), 3, 0);
  fields->addLayout(EditWithArrows(numAverageEdit_, numAveUpDown_), 3, 1);
  fields->addWidget(NewLabel(captions::kRocTimeBase, rocBaseEdit_, this), 4, 0);
  fields->addLayout(EditWithArrows(rocBaseEdit_, rocTimeBaseUpDown_), 4, 1);
  return fields;
}

QGridLayout* ParamPage::TolerancesGrid() {
  auto* tolerances = new QGridLayout;
  tolerances->setHorizontalSpacing(12);
  tolerances->setVerticalSpacing(8);
  tolerances->addWidget(NewLabel(captions::kZeroTolerance, zeroTolEdit_, this), 0, 0);
  tolerances->addWidget(zeroTolEdit_, 0, 1);
  tolerances->addWidget(NewLabel(captions::kAutoZeroTolerance, autoZeroTolEdit_, this), 1, 0);
  tolerances->addWidget(autoZeroTolEdit_, 1, 1);
  tolerances->addWidget(NewLabel(captions::kMotionTolerance, motionTolEdit_, this), 2, 0);
  tolerances->addWidget(motionTolEdit_, 2, 1);
  tolerances->addWidget(zeroTrackEnabled_, 3, 1);
  tolerances->addWidget(tareEnabled_, 4, 1);
  tolerances->addWidget(zeroEnabled_, 5, 1);
  return tolerances;
}

void ParamPage::WatchControls() {
  exits_.Watch(tareWeightEdit_, [this] { tareweighteditExit(); },
               [this](const QKeyEvent& e) { return tareweighteditKeyPress(e); });
  exits_.Watch(findChild<QGroupBox*>("WeightUnits"), [this] { WeightUnitsExit(); });
  exits_.Watch(steadixBox_, [this] { steadixboxExit(); },
               [this](const QKeyEvent& e) { return steadixboxKeyPress(e); });
  exits_.Watch(numAverageEdit_, [this] { numAverageEditExit(); },
               [this](const QKeyEvent& e) { return numAverageEditKeyPress(e); });
  exits_.Watch(rocBaseEdit_, [this] { ROCbaseEditExit(); },
               [this](const QKeyEvent& e) { return ROCbaseEditKeyPress(e); });
  exits_.Watch(zeroTolEdit_, [this] { zeroTolEditExit(); },
               [this](const QKeyEvent& e) { return zeroTolEditKeyPress(e); });
  exits_.Watch(autoZeroTolEdit_, [this] { AutoZeroTolEditExit(); },
               [this](const QKeyEvent& e) { return AutoZeroTolEditKeyPress(e); });
  exits_.Watch(motionTolEdit_, [this] { MotionTolEditExit(); },
               [this](const QKeyEvent& e) { return MotionTolEditKeyPress(e); });
  exits_.Watch(zeroTrackEnabled_, [this] { ZeroTrackEnabledExit(); });
  exits_.Watch(tareEnabled_, [this] { TareEnabledExit(); });
  exits_.Watch(zeroEnabled_, [this] { ZeroEnabledExit(); });
}

bool ParamPage::eventFilter(QObject* watched, QEvent* event) {
  const bool taken = exits_.Handle(watched, event);
  if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress) unsaved_->Refresh();
  return taken || Page::eventFilter(watched, event);
}

void ParamPage::SetMessage(const char* text) {
  paramMessage_->setText(Tr(text));
  paramMessage_->repaint();
}

void ParamPage::ParamSheetEnter() {
  module::RunState& run = state();
  module::CardStatus result;
  if (!run.parametersRead) {
    SetMessage(kReadingParameters);
    result = module::ReadParameterBlock(run);
  }
  if (!run.versionRead && result.ok()) {
    SetMessage(module::kReading);
    result = module::ReadVersion(run);
    if (result.ok()) run.versionRead = true;
  }
  unsaved_->Refresh();
  if (!result.ok()) {
    SetControlsDimmed(*this, true);
    SetMessage(module::kCommunicationFailure);
    return;
  }
  SetControlsDimmed(*this, false);
  paramMessage_->clear();
  numAveUpDown_->SetPosition(run.block.numAverages);
  rocTimeBaseUpDown_->SetPosition(run.block.rocTimeBase);
  ShowParams();
  window()->repaint();
}

void ParamPage::ShowParams() {
  const module::ParameterBlock& block = state().block;
  const bool kilograms = block.weightUnits != 0;
  const double factor = state().weightUnitFactor;
  const auto showWeight = [&](QLineEdit* edit, float pounds) {
    edit->setText(QString::fromStdString(module::WeightText(pounds * factor, kilograms)));
  };
  showWeight(tareWeightEdit_, block.tareWeight);
  weightUnits_->button(kilograms ? kKilograms : kPounds)->setChecked(true);
  steadixBox_->setCurrentIndex(block.filterSetting < steadixBox_->count() ? block.filterSetting
                                                                          : -1);
  showWeight(zeroTolEdit_, block.zeroTolerance);
  showWeight(autoZeroTolEdit_, block.autoZeroTolerance);
  showWeight(motionTolEdit_, block.motionTolerance);
  zeroTrackEnabled_->setChecked(block.zeroTrackEnabled != 0);
  tareEnabled_->setChecked(block.tareEnabled != 0);
  zeroEnabled_->setChecked(block.zeroEnabled != 0);
  version_->setText(QString::fromStdString(state().versionText));
}

// A negative number, or a text with no number, keeps the held value; the edit shows it
// again, marked.
void ParamPage::WeightEditExit(QLineEdit* edit, float& field) {
  paramMessage_->clear();
  const std::optional<float> typed = settings::ParseLeadingFloat(edit->text().toStdString());
  if (typed && module::TakesWeight(*typed)) {
    field = module::KeepIfClose(field, *typed / state().weightUnitFactor);
  } else {
    paramMessage_->setText(Tr(kOutOfRange));
    MarkRejected(*edit);
  }
  ShowParams();
}

void ParamPage::tareweighteditExit() { WeightEditExit(tareWeightEdit_, state().block.tareWeight); }
void ParamPage::zeroTolEditExit() { WeightEditExit(zeroTolEdit_, state().block.zeroTolerance); }
void ParamPage::AutoZeroTolEditExit() {
  WeightEditExit(autoZeroTolEdit_, state().block.autoZeroTolerance);
}
void ParamPage::MotionTolEditExit() {
  WeightEditExit(motionTolEdit_, state().block.motionTolerance);
}

// A text that is no whole number within the range leaves the position, shown again, marked.
void ParamPage::CountEditExit(QLineEdit* edit, UpDownControl* upDown, uint16_t& field) {
  if (!upDown->TakeEditText()) MarkRejected(*edit);
  field = static_cast<uint16_t>(upDown->position());
  upDown->SetPosition(upDown->position());
}

void ParamPage::numAverageEditExit() {
  CountEditExit(numAverageEdit_, numAveUpDown_, state().block.numAverages);
}
void ParamPage::ROCbaseEditExit() {
  CountEditExit(rocBaseEdit_, rocTimeBaseUpDown_, state().block.rocTimeBase);
}

// Typed text that names no item keeps the held filter, shown again.
void ParamPage::steadixboxExit() {
  uint16_t& filter = state().block.filterSetting;
  const int chosen = steadixBox_->findText(steadixBox_->currentText());
  if (chosen >= 0) filter = static_cast<uint16_t>(chosen);
  steadixBox_->setCurrentIndex(filter < steadixBox_->count() ? filter : -1);
}

void ParamPage::WeightUnitsExit() {
  module::ParameterBlock& block = state().block;
  const bool wasKilograms = block.weightUnits != 0;
  const bool kilograms = weightUnits_->checkedId() == kKilograms;
  block.weightUnits = kilograms ? 1 : 0;
  state().weightUnitFactor = module::WeightUnitFactor(block.weightUnits);
  // The weights are shown again in the new unit at once: an edit still showing the old unit
  // would otherwise be read in the new one when it is next left, changing its held value.
  if (kilograms != wasKilograms) ShowParams();
}

void ParamPage::ZeroTrackEnabledExit() {
  state().block.zeroTrackEnabled = zeroTrackEnabled_->isChecked() ? 1 : 0;
}
void ParamPage::TareEnabledExit() { state().block.tareEnabled = tareEnabled_->isChecked() ? 1 : 0; }
void ParamPage::ZeroEnabledExit() { state().block.zeroEnabled = zeroEnabled_->isChecked() ? 1 : 0; }

bool ParamPage::EnterRunsExit(const QKeyEvent& event, void (ParamPage::*exit)()) {
  if (!IsEnterKey(event)) return false;
  (this->*exit)();
  return true;
}

bool ParamPage::tareweighteditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::tareweighteditExit);
}
bool ParamPage::steadixboxKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::steadixboxExit);
}
bool ParamPage::zeroTolEditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::zeroTolEditExit);
}
bool ParamPage::AutoZeroTolEditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::AutoZeroTolEditExit);
}
bool ParamPage::MotionTolEditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::MotionTolEditExit);
}
bool ParamPage::numAverageEditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::numAverageEditExit);
}
bool ParamPage::ROCbaseEditKeyPress(const QKeyEvent& event) {
  return EnterRunsExit(event, &ParamPage::ROCbaseEditExit);
}

void ParamPage::ParamsSaveClick() {
  // The edits are taken again below; one still refused is marked again.
  ClearRejectedMarks(*this);
  SetMessage(module::kSavingParameters);
  numAverageEditExit();
  ROCbaseEditExit();
  const module::CardStatus result = module::SaveParameterBlock(state());
  paramMessage_->setText(Tr(module::SaveMessage(result)));
  unsaved_->Refresh();
  window()->repaint();
}

bool ParamPage::SaveUnsavedEdits() {
  ParamsSaveClick();
  return !unsaved_->unsaved();
}

void ParamPage::DiscardUnsavedEdits() {
  module::DiscardBlockEdits(state());
  if (state().parametersRead) ShowParams();
  unsaved_->Refresh();
}

}  // namespace vesmer::ui
