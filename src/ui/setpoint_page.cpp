#include "ui/setpoint_page.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <optional>
#include <string>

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

namespace vesmer::ui {

namespace {

namespace bits = module::setpoint_mode;

constexpr const char* kNoChangesToCancel = QT_TRANSLATE_NOOP("Vesmer", "No changes to cancel");
constexpr const char* kParametersRead = QT_TRANSLATE_NOOP("Vesmer", "Parameters read");

constexpr uint16_t kModeMask = bits::kModeMask;
constexpr uint16_t kUnitMask = bits::kUnitMask;
// Modes that switch the output whatever the weight: the value units do not apply.
constexpr uint16_t kUnitlessModes =
    bits::kForceLow | bits::kForceHigh | bits::kOnExcitationError | bits::kOnExcitationGood;

const char* const kModeItems[] = {module::kTriggerAbove,   module::kTriggerBelow,
                                  module::kForceHigh,      module::kForceLow,
                                  module::kTriggerOnError, module::kTriggerOnGood};
// The bit each mode item writes; the force bits do not follow the item order.
constexpr uint16_t kModeBits[] = {0,
                                  bits::kBelow,
                                  bits::kForceHigh,
                                  bits::kForceLow,
                                  bits::kOnExcitationError,
                                  bits::kOnExcitationGood};

const char* const kUnitItems[] = {QT_TRANSLATE_NOOP("Vesmer", "Net"),
                                  QT_TRANSLATE_NOOP("Vesmer", "Gross"),
                                  QT_TRANSLATE_NOOP("Vesmer", "ROC")};
constexpr uint16_t kUnitBits[] = {bits::kNet, bits::kGross, bits::kRoc};

// How a mode word picks its item: the first bit found wins. The two set points test the bits
// in different orders, which matters only for a word with more than one mode bit.
struct ModeTest {
  uint16_t bit;
  SetpointPage::Mode mode;
};
using ModeOrder = std::array<ModeTest, 5>;
constexpr ModeOrder kModeOrders[2] = {
    {{{bits::kForceHigh, SetpointPage::kForceHigh},
      {bits::kForceLow, SetpointPage::kForceLow},
      {bits::kOnExcitationError, SetpointPage::kOnExcitationError},
      {bits::kOnExcitationGood, SetpointPage::kOnExcitationGood},
      {bits::kBelow, SetpointPage::kBelow}}},
    {{{bits::kForceHigh, SetpointPage::kForceHigh},
      {bits::kForceLow, SetpointPage::kForceLow},
      {bits::kBelow, SetpointPage::kBelow},
      {bits::kOnExcitationError, SetpointPage::kOnExcitationError},
      {bits::kOnExcitationGood, SetpointPage::kOnExcitationGood}}}};

SetpointPage::Mode ModeOf(uint16_t word, const ModeOrder& order) {
  for (const ModeTest& test : order) {
    if (word & test.bit) return test.mode;
  }
  return SetpointPage::kAbove;
}

std::optional<SetpointPage::ValueUnit> UnitOf(uint16_t word) {
  if (word & bits::kNet) return SetpointPage::kNet;
  if (word & bits::kGross) return SetpointPage::kGross;
  if (word & bits::kRoc) return SetpointPage::kRoc;
  return std::nullopt;
}

QString ObjectName(const char* stem, size_t index, const char* tail = "") {
  return QString("%1%2%3").arg(stem).arg(index + 1).arg(tail);
}

QLineEdit* NewEntryEdit(const QString& name, const char* hint, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setToolTip(hint ? Tr(hint) : QString());
  edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(19, '0')));
  return edit;
}

// A captioned group of radio buttons with ids in item order, in a column or a row.
QGroupBox* NewRadioGroup(const QString& name, const char* caption,
                         std::initializer_list<const char*> items, Qt::Orientation orientation,
                         QButtonGroup*& group, QWidget* parent) {
  auto* box = new QGroupBox(Tr(caption), parent);
  box->setObjectName(name);
  group = new QButtonGroup(box);
  QBoxLayout* line = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                                 : new QHBoxLayout(box);
  line->setSpacing(4);
  int id = 0;
  for (const char* item : items) {
    auto* button = new QRadioButton(Tr(item), box);
    group->addButton(button, id++);
    line->addWidget(button);
  }
  if (orientation == Qt::Horizontal) line->addStretch();
  return box;
}

}  // namespace

SetpointPage::SetpointPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  setObjectName("SetpointSheet");

  auto* panels = new QHBoxLayout;
  for (size_t index = 0; index < panels_.size(); ++index) panels->addWidget(BuildPanel(index));
  panels->addStretch();

  saveSetpoints_ = new QPushButton(Tr("&Save"), this);
  saveSetpoints_->setObjectName("SaveSetpoints");
  connect(saveSetpoints_, &QPushButton::clicked, this, &SetpointPage::SaveSetpointsClick);
  cancelSetpoints_ = new QPushButton(Tr("&Cancel"), this);
  cancelSetpoints_->setObjectName("CancelSetpoints");
  connect(cancelSetpoints_, &QPushButton::clicked, this, &SetpointPage::CancelSetpointsClick);
  // Esc presses Cancel while the page is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, cancelSetpoints_, &QPushButton::click);

  message_ = new QLabel("SetpointEditMsg", this);
  message_->setObjectName("SetpointEditMsg");
  unsaved_.emplace(*this, state(), module::SetpointPageFields(), message_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(saveSetpoints_);
  buttons->addWidget(cancelSetpoints_);
  buttons->addStretch();

  auto* page = new QVBoxLayout(this);
  page->addLayout(panels);
  page->addSpacing(8);
  page->addLayout(buttons);
  page->addWidget(message_);
  page->addWidget(unsaved_->line());
  page->addStretch(1);
  AddCauseLine(message_, state().card);

  for (size_t index = 0; index < panels_.size(); ++index) WatchPanel(index);
  // Cancel stays: it reads the block again.
  DimWhenAddressChanges([this] { SetControlsDimmed(*this, true, {cancelSetpoints_}); });
}

// Widgets are made in tab order.
QWidget* SetpointPage::BuildPanel(size_t index) {
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  Panel& panel = panels_[index];

  auto* header = new QLabel(Tr("Setpoint %1").arg(index + 1), frame);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);

  panel.value = NewEntryEdit(ObjectName("Value", index, "edit"), nullptr, frame);
  panel.preact = NewEntryEdit(ObjectName("Preact", index, "edit"),
                              QT_TRANSLATE_NOOP("Vesmer", "Preact should be non-negative"), frame);
  panel.deadband =
      NewEntryEdit(ObjectName("Deadband", index, "edit"),
                   QT_TRANSLATE_NOOP("Vesmer", "Deadband should be non-negative"), frame);
  panel.modeBox = NewRadioGroup(
      ObjectName("Setmode", index), QT_TRANSLATE_NOOP("Vesmer", "Setpoint Mode"),
      {kModeItems[0], kModeItems[1], kModeItems[2], kModeItems[3], kModeItems[4], kModeItems[5]},
      Qt::Vertical, panel.modes, frame);
  panel.unitsBox = NewRadioGroup(
      ObjectName("ValueUnits", index), QT_TRANSLATE_NOOP("Vesmer", "Value Units"),
      {kUnitItems[0], kUnitItems[1], kUnitItems[2]}, Qt::Horizontal, panel.units, frame);
  // A selection the operator makes, or the display makes, rewrites the mode bits.
  connect(panel.modes, &QButtonGroup::idToggled, this, [this, index](int, bool checked) {
    if (checked) ModeExit(index);
  });

  auto* entries = new QFormLayout;
  entries->addRow(Tr(module::captions::kSetpointValue), panel.value);
  entries->addRow(Tr(module::captions::kPreact), panel.preact);
  entries->addRow(Tr(module::captions::kDeadband), panel.deadband);

  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(header);
  layout->addLayout(entries);
  layout->addWidget(panel.modeBox);
  layout->addWidget(panel.unitsBox);
  layout->addStretch();
  return frame;
}

void SetpointPage::WatchPanel(size_t index) {
  const Panel& panel = panels_[index];
  const std::pair<QLineEdit*, Entry> edits[] = {{panel.value, Entry::kValue},
                                                {panel.preact, Entry::kPreact},
                                                {panel.deadband, Entry::kDeadband}};
  for (const auto& [edit, entry] : edits) {
    exits_.Watch(
        edit, [this, index, entry] { EntryExit(index, entry); },
        [this, index, entry](const QKeyEvent& e) { return EntryKeyPress(e, index, entry); });
  }
  exits_.Watch(panel.modeBox, [this, index] { ModeExit(index); });
  exits_.Watch(panel.unitsBox, [this, index] { UnitsExit(index); });
}

bool SetpointPage::eventFilter(QObject* watched, QEvent* event) {
  const bool taken = exits_.Handle(watched, event);
  if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress) unsaved_->Refresh();
  return taken || Page::eventFilter(watched, event);
}

void SetpointPage::SetMessage(const char* text) {
  message_->setText(Tr(text));
  message_->repaint();
}

void SetpointPage::SetpointSheetEnter() {
  if (!state().parametersRead) {
    SetMessage(kReadingParameters);
    if (!module::ReadParameterBlock(state()).ok()) {
      // Cancel stays: it reads the block again.
      SetControlsDimmed(*this, true, {cancelSetpoints_});
      SetMessage(module::kCommunicationFailure);
      unsaved_->Refresh();
      return;
    }
  }
  SetControlsDimmed(*this, false);
  SetMessage("");
  for (size_t index = 0; index < panels_.size(); ++index) ShowSetpoint(index);
  unsaved_->Refresh();
}

void SetpointPage::ShowSetpoint(size_t index) {
  const Panel& panel = panels_[index];
  const module::SetpointRecord& setpoint = state().block.setpoint[index];
  std::string unit = module::WeightUnitText(state().block.weightUnits != 0);
  if (setpoint.mode & bits::kRoc) unit += "/s";
  const double factor = state().weightUnitFactor;
  const auto show = [&](QLineEdit* edit, float held) {
    edit->setText(QString::fromStdString(module::FixedText(held * factor, 3, 10) + " " + unit));
  };
  show(panel.value, setpoint.value);
  show(panel.preact, setpoint.preact);
  show(panel.deadband, setpoint.deadband);
  // A changed selection runs the mode handler, which rewrites the word's mode bits.
  panel.modes->button(ModeOf(setpoint.mode, kModeOrders[index]))->setChecked(true);
  if (const auto unitItem = UnitOf(setpoint.mode)) panel.units->button(*unitItem)->setChecked(true);
}

// A text with no number, and a negative preact or deadband, keep the held value; the
// redisplay shows it again, marked.
void SetpointPage::EntryExit(size_t index, Entry entry) {
  const Panel& panel = panels_[index];
  module::SetpointRecord& setpoint = state().block.setpoint[index];
  QLineEdit* edit = entry == Entry::kValue    ? panel.value
                    : entry == Entry::kPreact ? panel.preact
                                              : panel.deadband;
  float& field = entry == Entry::kValue    ? setpoint.value
                 : entry == Entry::kPreact ? setpoint.preact
                                           : setpoint.deadband;
  const std::optional<float> typed = settings::ParseLeadingFloat(edit->text().toStdString());
  if (typed &&
      (entry == Entry::kValue ? module::TakesNumber(*typed) : module::TakesWeight(*typed))) {
    field = module::KeepIfClose(field, *typed / state().weightUnitFactor);
  } else {
    MarkRejected(*edit);
  }
  SetpointSheetEnter();
}

bool SetpointPage::EntryKeyPress(const QKeyEvent& event, size_t index, Entry entry) {
  if (!IsEnterKey(event)) return false;
  EntryExit(index, entry);
  return true;
}

// No redisplay follows: the unit selection and the unit bits stay as they were.
void SetpointPage::ModeExit(size_t index) {
  const Panel& panel = panels_[index];
  uint16_t& word = state().block.setpoint[index].mode;
  word &= static_cast<uint16_t>(~kModeMask);
  if (const int item = panel.modes->checkedId(); item >= 0) word |= kModeBits[item];
  panel.unitsBox->setEnabled((word & kUnitlessModes) == 0);
  if (unsaved_) unsaved_->Refresh();
}

void SetpointPage::Setmode1Exit() { ModeExit(0); }
void SetpointPage::Setmode2Exit() { ModeExit(1); }

void SetpointPage::UnitsExit(size_t index) {
  uint16_t& word = state().block.setpoint[index].mode;
  word &= static_cast<uint16_t>(~kUnitMask);
  if (const int item = panels_[index].units->checkedId(); item >= 0) word |= kUnitBits[item];
  SetpointSheetEnter();
}

void SetpointPage::ValueUnits1Exit() { UnitsExit(0); }
void SetpointPage::ValueUnits2Exit() { UnitsExit(1); }

void SetpointPage::SaveSetpointsClick() {
  ClearRejectedMarks(*this);
  SetMessage(module::kSavingParameters);
  SetMessage(module::SaveMessage(module::SaveParameterBlock(state())));
  unsaved_->Refresh();
}

void SetpointPage::CancelSetpointsClick() {
  if (!module::ParameterBlockDiffers(state())) {
    SetMessage(kNoChangesToCancel);
    return;
  }
  SetMessage(kReadingParameters);
  const module::CardStatus result = module::ReadParameterBlock(state());
  SetpointSheetEnter();
  SetMessage(result.ok() ? kParametersRead : module::kCommunicationFailure);
  unsaved_->Refresh();
}

bool SetpointPage::SaveUnsavedEdits() {
  SaveSetpointsClick();
  return !unsaved_->unsaved();
}

void SetpointPage::DiscardUnsavedEdits() {
  module::DiscardBlockEdits(state());
  unsaved_->Refresh();
}

}  // namespace vesmer::ui
