/*
 * Leads an operator through a scale test with test weights, in a modal dialog. StartClicked turns
 * the entries into a WeightTestRun; ShowStep then asks for a load, WeighClicked tells the run that
 * it is placed, and PollTick feeds readings to the run until it yields a result. Each result
 * becomes a table row, and the last one leads to Finish, which gives the verdict and records the
 * test. The opener holds the poll timer and passes its ticks to the dialog through open_, while
 * the dialog only switches that timer on and off.
 */
#include "ui/test_weights_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/weight_test_history.h"
#include "ui/live_weight_page.h"
#include "ui/round_lamp.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

// The lamp's colour while there is no reading: before the first one and after a failed read.
const QColor kLampUnknown(160, 160, 160);
const QColor kPassColour(0, 128, 0);
const QColor kFailColour(192, 0, 0);

// The order must match the captions and the column count in NewResultsTable.
enum ResultColumn { kStepColumn, kLoadColumn, kReadingColumn, kErrorColumn, kMpeColumn, kResultColumn };

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The limit is half of the last decimal shown: -0.0004 is set to 0 before formatting, while
// -0.0006 keeps its sign.
QString Weight(double value) {
  // A float's hair below zero shows as the zero it rounds to.
  return Text(module::FixedText(std::fabs(value) < 0.0005 ? 0.0 : value, 3));
}

// The step number means a different thing for each kind: a repeatability step 2 gets "2/3" after
// its name, an eccentricity step 2 gets "sensor 2". Other kinds show the name alone.
QString StepName(const module::TestStep& step) {
  QString name = Tr(module::StepKindName(step.kind));
  if (step.kind == module::StepKind::kRepeatability) name += " " + QString::number(step.number) + "/3";
  if (step.kind == module::StepKind::kEccentricity) {
    name += ", " + Tr("sensor %1").arg(step.number);
  }
  return name;
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
  auto* item = new QTableWidgetItem(text);
  // Enabled and nothing more: the cell is drawn normally but can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

QTableWidgetItem* VerdictCell(bool pass) {
  QTableWidgetItem* item = Cell(pass ? "PASS" : "FAIL", Qt::AlignCenter);
  item->setForeground(pass ? kPassColour : kFailColour);
  QFont bold = item->font();
  bold.setBold(true);
  item->setFont(bold);
  return item;
}

QLineEdit* Edit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // In a dialog, push buttons are auto-default unless told otherwise, and Enter in an edit would
  // click one of them. With this off, Enter reaches only the button made default by ShowStep or
  // Finish.
  button->setAutoDefault(false);
  return button;
}

// What the operator reads from a step away: the instruction and the verdict.
QFont Headline(QFont font) {
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  return font;
}

// A form row of an edit with its unit after it; the row label's Alt key reaches the edit.
void AddWithUnit(QFormLayout* form, const QString& caption, QLineEdit* edit, QLabel* unit) {
  // A form row has one field, so the edit and its unit share a plain widget. The margins are
  // removed to keep the edit in line with the rows that have no unit.
  auto* box = new QWidget(form->parentWidget());
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(edit, 1);
  row->addWidget(unit);
  form->addRow(caption, box);
  // The label is made by addRow, so it can be looked up only now. Its buddy would otherwise be the
  // wrapping widget, not the edit.
  qobject_cast<QLabel*>(form->labelForField(box))->setBuddy(edit);
}

}  // namespace

// The card's parameters serve only to fill in defaults and the unit; no reference to them is kept.
// The timer belongs to the opener, and the dialog holds just its id.
TestWeightsDialog::TestWeightsDialog(PageContext& context, platform::TimerQueue::TimerId pollTimer,
                                     const module::ParameterBlock& card, QWidget* parent)
    : QDialog(parent),
      context_(context),
      pollTimer_(pollTimer),
      unit_(module::WeightUnitText(card.weightUnits != 0)) {
  setObjectName("TestWeightsDialog");
  setWindowTitle(Tr(module::captions::kTestWeightsWindow));
  // The builders create the widgets that the connections and ToleranceChosen below use, so they
  // come first.
  QGroupBox* setupBox = NewSetupBox(card);
  QGroupBox* stepBox = NewStepBox();
  NewResultsTable();
  QHBoxLayout* foot = NewFoot();

  auto* right = new QVBoxLayout;
  right->addWidget(stepBox);
  right->addWidget(results_, 1);
  auto* columns = new QHBoxLayout;
  columns->addWidget(setupBox);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(foot);

  connect(tolerance_, &QComboBox::currentIndexChanged, this, &TestWeightsDialog::ToleranceChosen);
  connect(start_, &QPushButton::clicked, this, &TestWeightsDialog::StartClicked);
  connect(weigh_, &QPushButton::clicked, this, &TestWeightsDialog::WeighClicked);
  // Adding the items chose the first one before the signal was connected, so the value field and
  // its unit are set up by hand once.
  ToleranceChosen();
  interval_->setFocus();
  if (const std::string phase = module::PhaseOfNextTest(context_.state); !phase.empty()) {
    message_->setText(Tr("The test will be kept in the change history %1.").arg(Tr(phase)));
  }
  // The scale is followed from the start, so that the set-up is made in view of it.
  SetPoll(true);
}

QGroupBox* TestWeightsDialog::NewSetupBox(const module::ParameterBlock& card) {
  const QString unit = Text(unit_);
  // Makes a new label on each call, because a widget can sit in only one row.
  const auto unitLabel = [&] { return new QLabel(unit, this); };
  auto* setupBox = new QGroupBox(Tr("Set-up"), this);
  auto* form = new QFormLayout(setupBox);
  tolerance_ = new QComboBox(setupBox);
  tolerance_->setObjectName("Tolerance");
  // The order must match the item constants that ToleranceChosen and Entries compare with
  // currentIndex; the wording can change freely.
  tolerance_->addItems({Tr("Class III, initial verification"), Tr("Class III, in service"),
                        Tr("Class IIII, initial verification"), Tr("Class IIII, in service"),
                        Tr("Process tolerance, % of the load"),
                        Tr("Process tolerance, fixed weight")});
  form->addRow(Tr("&Tolerance"), tolerance_);
  toleranceValue_ = Edit("ToleranceValue", setupBox);
  toleranceUnit_ = new QLabel("%", setupBox);
  // Room for the longer unit from the start, so that changing from "%" to a weight unit does not
  // shift the row.
  toleranceUnit_->setMinimumWidth(fontMetrics().horizontalAdvance("kgs"));
  AddWithUnit(form, Tr("Tolerance &value"), toleranceValue_, toleranceUnit_);
  interval_ = Edit("Interval", setupBox);
  AddWithUnit(form, Tr("Scale &interval e"), interval_, unitLabel());
  max_ = Edit("Max", setupBox);
  const double capacity = card.capacity * module::WeightUnitFactor(card.weightUnits);
  max_->setText(Weight(capacity));
  AddWithUnit(form, Tr("&Max"), max_, unitLabel());
  sensors_ = new QSpinBox(setupBox);
  sensors_->setObjectName("Sensors");
  sensors_->setRange(1, 8);
  // A count of 6 is taken over, but 0 or 12 gives 4; the spin box alone would have pulled those to
  // its nearest limit, 1 or 8.
  sensors_->setValue(card.sensorCount >= 1 && card.sensorCount <= 8 ? card.sensorCount : 4);
  form->addRow(Tr("Load &sensors"), sensors_);
  loads_ = Edit("Loads", setupBox);
  loads_->setText(Text(module::LoadsText(module::DefaultLoads(capacity))));
  loads_->setToolTip(Tr("The loads of the increasing run, separated by blanks or ';'"));
  AddWithUnit(form, Tr("&Loads"), loads_, unitLabel());
  repeatability_ = Edit("RepeatabilityLoad", setupBox);
  // Half the capacity: 500 for a scale of 1000.
  repeatability_->setText(Text(module::LoadsText({capacity / 2})));
  repeatability_->setToolTip(Tr("Loaded three times; empty for no repeatability steps"));
  AddWithUnit(form, Tr("&Repeatability load"), repeatability_, unitLabel());
  eccentricity_ = Edit("EccentricityLoad", setupBox);
  eccentricity_->setToolTip(
      Tr("Placed over each load sensor in turn; empty for no eccentricity steps"));
  AddWithUnit(form, Tr("&Eccentricity load"), eccentricity_, unitLabel());
  // Its default follows the interval: a third of Max in whole intervals.
  connect(interval_, &QLineEdit::editingFinished, this, [this] {
    // A load already entered is kept, and so is an earlier default: a later change of the interval
    // does not recompute it until the field is emptied.
    if (!eccentricity_->text().trimmed().isEmpty()) return;
    // The default needs Max and the interval in checked form, so it appears only once all the
    // entries make a valid set-up. Until then nothing is reported, as the operator may still be
    // typing; StartClicked shows the message.
    if (const auto setup = module::SetupFromEntries(Entries()); setup.ok()) {
      eccentricity_->setText(
          Text(module::LoadsText({module::DefaultEccentricityLoad(setup->max, setup->interval)})));
    }
  });
  auto* weightsLabel = new QLabel(Tr("Test wei&ghts"), setupBox);
  form->addRow(weightsLabel, NewWeightsColumn(setupBox));
  // The field here is a layout, which can't be a buddy, so Alt+G is pointed at the table.
  // NewWeightsColumn must have created it by now.
  weightsLabel->setBuddy(weights_);
  start_ = Button("Start", Tr("St&art test"), setupBox);
  form->addRow(start_);
  return setupBox;
}

QVBoxLayout* TestWeightsDialog::NewWeightsColumn(QGroupBox* setupBox) {
  weights_ = new QTableWidget(0, 2, setupBox);
  weights_->setObjectName("Weights");
  weights_->setHorizontalHeaderLabels({Tr("Nominal (%1)").arg(Text(unit_)), Tr("Certificate")});
  weights_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  weights_->horizontalHeader()->setStretchLastSection(true);
  weights_->verticalHeader()->setVisible(false);
  weights_->setMinimumHeight(fontMetrics().lineSpacing() * 6);
  addWeight_ = Button("AddWeight", Tr("A&dd weight"), setupBox);
  removeWeight_ = Button("RemoveWeight", Tr("Remove weig&ht"), setupBox);
  connect(addWeight_, &QPushButton::clicked, this, [this] {
    // The new row has no items until something is typed, which Entries has to allow for.
    weights_->insertRow(weights_->rowCount());
    weights_->setCurrentCell(weights_->rowCount() - 1, 0);
  });
  connect(removeWeight_, &QPushButton::clicked, this, [this] {
    // The current row is -1 when no cell is current, as in an empty table.
    if (weights_->currentRow() >= 0) weights_->removeRow(weights_->currentRow());
  });
  auto* weightButtons = new QHBoxLayout;
  weightButtons->addWidget(addWeight_);
  weightButtons->addWidget(removeWeight_);
  weightButtons->addStretch(1);
  auto* weightsColumn = new QVBoxLayout;
  weightsColumn->addWidget(weights_);
  weightsColumn->addLayout(weightButtons);
  return weightsColumn;
}

QGroupBox* TestWeightsDialog::NewStepBox() {
  auto* stepBox = new QGroupBox(Tr("Step"), this);
  instruction_ = new QLabel(Tr("Enter the set-up, then click Start test."), stepBox);
  instruction_->setObjectName("Instruction");
  instruction_->setWordWrap(true);
  instruction_->setFont(Headline(instruction_->font()));
  gross_ = new QLineEdit(stepBox);
  gross_->setObjectName("Gross");
  gross_->setReadOnly(true);
  gross_->setFocusPolicy(Qt::NoFocus);
  // Wide enough for a long negative weight with its unit, plus 16 pixels for the frame, so the
  // field keeps its width while the reading changes.
  gross_->setFixedWidth(fontMetrics().horizontalAdvance("-00000.000 kgs") + 16);
  motion_ = new RoundLamp(kLampUnknown, stepBox);
  motion_->setObjectName("Motion");
  weigh_ = Button("Weigh", Tr("&Weigh"), stepBox);
  // Stays disabled until ShowStep has a step to weigh.
  weigh_->setEnabled(false);
  message_ = new QLabel(stepBox);
  message_->setObjectName("Message");
  message_->setWordWrap(true);
  auto* scale = new QHBoxLayout;
  scale->addWidget(new QLabel(Tr("Gross"), stepBox));
  scale->addWidget(gross_);
  scale->addSpacing(8);
  scale->addWidget(motion_);
  scale->addWidget(new QLabel(Tr(module::captions::kMotion), stepBox));
  scale->addStretch(1);
  scale->addWidget(weigh_);
  auto* stepLayout = new QVBoxLayout(stepBox);
  stepLayout->addWidget(instruction_);
  stepLayout->addLayout(scale);
  stepLayout->addWidget(message_);
  return stepBox;
}

void TestWeightsDialog::NewResultsTable() {
  results_ = new QTableWidget(0, 6, this);
  results_->setObjectName("Results");
  results_->setHorizontalHeaderLabels({Tr("Step"), Tr("Load (%1)").arg(Text(unit_)), Tr("Reading"),
                                       Tr("Error"), Tr("mpe"), Tr("Result")});
  results_->verticalHeader()->setVisible(false);
  // A whole test, some twenty steps, in view at once.
  results_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  // Every column as wide as its words, the step's too, so that an empty table still shows its
  // captions; the room left goes to the verdict.
  results_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  results_->horizontalHeader()->setStretchLastSection(true);
  results_->setSelectionMode(QAbstractItemView::NoSelection);
  results_->setFocusPolicy(Qt::NoFocus);
  // A lower bound, three times the width of the longest step name that this dialog adds itself.
  results_->setMinimumWidth(fontMetrics().horizontalAdvance(Tr("repeatability spread")) * 3);
}

QHBoxLayout* TestWeightsDialog::NewFoot() {
  verdict_ = new QLabel(this);
  verdict_->setObjectName("Verdict");
  verdict_->setFont(Headline(verdict_->font()));
  close_ = Button("Close", Tr("&Close"), this);
  // reject ends in done, so closing by this button stops the poll as well.
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  auto* foot = new QHBoxLayout;
  foot->addWidget(verdict_, 1);
  foot->addWidget(close_);
  return foot;
}

// The timer outlives the dialog, so it is switched off here too, for a dialog destroyed without
// passing through done.
TestWeightsDialog::~TestWeightsDialog() { SetPoll(false); }

void TestWeightsDialog::done(int result) {
  SetPoll(false);
  QDialog::done(result);
}

void TestWeightsDialog::SetPoll(bool enabled) { context_.timers.SetEnabled(pollTimer_, enabled); }

// Only the two process tolerances take a typed value; for the accuracy classes the field is
// disabled. The unit is the scale's own for a fixed weight and "%" for the other items.
void TestWeightsDialog::ToleranceChosen() {
  const int item = tolerance_->currentIndex();
  const bool process = item == kPercentOfLoad || item == kFixedWeight;
  toleranceValue_->setEnabled(process);
  toleranceUnit_->setText(item == kFixedWeight ? Text(unit_) : "%");
}

// Collects the fields as typed, without checking them; parsing and error messages are left to
// SetupFromEntries.
module::WeightTestEntries TestWeightsDialog::Entries() const {
  module::WeightTestEntries entries;
  module::Tolerance& tolerance = entries.tolerance;
  switch (tolerance_->currentIndex()) {
    case kPercentOfLoad: tolerance.kind = module::ToleranceKind::kPercentOfLoad; break;
    case kFixedWeight: tolerance.kind = module::ToleranceKind::kFixedWeight; break;
    // The four class items hold two choices at once, the class and the kind of verification. The
    // second item, for instance, gives class III and in service.
    default: {
      const int item = tolerance_->currentIndex();
      tolerance.kind = module::ToleranceKind::kAccuracyClass;
      tolerance.accuracyClass = item == kClassIIIInitial || item == kClassIIIInService
                                    ? module::AccuracyClass::kIII
                                    : module::AccuracyClass::kIIII;
      tolerance.verification = item == kClassIIIInService || item == kClassIIIIInService
                                   ? module::Verification::kInService
                                   : module::Verification::kInitial;
    }
  }
  entries.toleranceValue = toleranceValue_->text().toStdString();
  entries.interval = interval_->text().toStdString();
  entries.max = max_->text().toStdString();
  entries.sensors = sensors_->value();
  entries.loads = loads_->text().toStdString();
  entries.repeatabilityLoad = repeatability_->text().toStdString();
  entries.eccentricityLoad = eccentricity_->text().toStdString();
  for (int row = 0; row < weights_->rowCount(); ++row) {
    const auto text = [&](int column) {
      // A cell that was never filled has no item and counts as empty text; its row is still passed
      // on.
      const QTableWidgetItem* item = weights_->item(row, column);
      return item ? item->text().toStdString() : std::string();
    };
    entries.weights.push_back({text(0), text(1)});
  }
  return entries;
}

void TestWeightsDialog::SetEntriesEnabled(bool enabled) {
  // The element type is spelled out because the pointers are of different widget classes. Start is
  // in the list, so a second test cannot begin while one is running.
  for (QWidget* entry : std::initializer_list<QWidget*>{
           tolerance_, interval_, max_, sensors_, loads_, repeatability_, eccentricity_, weights_,
           addWeight_, removeWeight_, start_}) {
    entry->setEnabled(enabled);
  }
  // Handled apart from the list: enabling the entries again must not open the value field while an
  // accuracy class is chosen.
  toleranceValue_->setEnabled(enabled && (tolerance_->currentIndex() == kPercentOfLoad ||
                                          tolerance_->currentIndex() == kFixedWeight));
}

// Starts the poll again in case a failed read had stopped it. A faulty set-up only changes the
// message; an earlier run and its results stay until the new entries have been accepted.
void TestWeightsDialog::StartClicked() {
  SetPoll(true);
  platform::Result<module::TestSetup> setup = module::SetupFromEntries(Entries());
  if (!setup.ok()) {
    message_->setText(Tr(setup.status().message()));
    return;
  }
  run_ = std::make_unique<module::WeightTestRun>(std::move(setup).value());
  results_->setRowCount(0);
  verdict_->clear();
  message_->clear();
  SetEntriesEnabled(false);
  ShowStep();
}

// Needs a run that still has a step, because current() is used without a check. Weigh becomes the
// default button and takes the focus, so the operator can go through the steps with Enter alone.
void TestWeightsDialog::ShowStep() {
  const module::TestStep* step = run_->current();
  instruction_->setText(Tr(module::StepInstruction(*step, unit_, Tr("click Weigh").toStdString())));
  weigh_->setEnabled(true);
  weigh_->setDefault(true);
  weigh_->setFocus();
}

void TestWeightsDialog::WeighClicked() {
  // Ignores the click without a run, after the last step, or while a reading is already awaited,
  // so that one load is not reported as placed twice.
  if (!run_ || run_->finished() || run_->waiting()) return;
  run_->Placed();
  // Nothing the operator does counts until the scale has settled.
  weigh_->setEnabled(false);
  message_->setText(Tr("Waiting for a stable reading..."));
  // A failed read stops the poll, and without it no reading would ever reach the run.
  SetPoll(true);
}

// One tick of the poll: shows the weight and the motion lamp, with or without a test, and passes
// the reading to the run if there is one. The tick that completes a step adds its row and then
// either asks for the next load or finishes.
void TestWeightsDialog::PollTick() {
  const std::optional<module::CardStatus> read = module::ReadWeightWhenIdle(context_.state);
  // Without a result there was no read on this tick, so the display stays and the next tick tries
  // again.
  if (!read) return;
  if (!read->ok()) {
    // Every further read would hold the window up as long; Weigh or Start tries again.
    SetPoll(false);
    gross_->clear();
    motion_->SetColor(kLampUnknown);
    // Outside a pending step there is nothing to take back, so the message is enough.
    if (!run_ || !run_->waiting()) return message_->setText(Tr(module::kCommunicationFailure));
    // WeighClicked turns away a run that is still waiting, so the wait is ended before the button
    // is enabled again. The results of earlier steps are kept.
    run_->Interrupt();
    message_->setText(Tr(module::kCommunicationFailure) + " " + Tr("Click Weigh to read again."));
    weigh_->setEnabled(true);
    return;
  }
  const module::ScaleReading reading = module::ReadingOf(context_.state.weight);
  // The unit comes from the reading itself, not from the set-up's unit_.
  gross_->setText(Weight(reading.weight) + " " + module::WeightUnitText(reading.kilograms));
  motion_->SetColor(reading.motion ? LiveWeightPage::kLampRed : LiveWeightPage::kLampGreen);
  if (!run_) return;
  // The run gets the time with each reading and decides itself when the scale has settled; until
  // then the result is empty.
  const std::optional<module::StepResult> result =
      run_->Add(context_.timers.clock().Now(), reading);
  if (!result) return;
  message_->clear();
  ShowResult(*result);
  // Checked before ShowStep, which needs a further step to show.
  if (run_->finished()) return Finish();
  ShowStep();
}

void TestWeightsDialog::ShowResult(const module::StepResult& result) {
  const int row = results_->rowCount();
  results_->insertRow(row);
  results_->setItem(row, kStepColumn, Cell(StepName(result.step), Qt::AlignLeft));
  results_->setItem(row, kLoadColumn, Cell(Weight(result.step.load)));
  results_->setItem(row, kReadingColumn, Cell(Weight(result.reading)));
  results_->setItem(row, kErrorColumn, Cell(Weight(result.error)));
  // A step may have no limit; the cell then says "none", while the verdict still comes from the
  // run.
  results_->setItem(row, kMpeColumn, Cell(result.mpe ? Weight(*result.mpe) : Tr("none")));
  results_->setItem(row, kResultColumn, VerdictCell(result.pass));
  results_->scrollToBottom();
}

// Ends the run and is the only place where a test is recorded, so a dialog closed before the last
// step leaves nothing in the history.
void TestWeightsDialog::Finish() {
  const module::TestOutcome outcome = run_->Outcome();
  // Present only when the outcome has a repeatability part. The spread stands in the error column,
  // and the reading column stays empty because the row sums up several readings.
  if (const auto& repeat = outcome.repeatability) {
    const int row = results_->rowCount();
    results_->insertRow(row);
    results_->setItem(row, kStepColumn, Cell(Tr("repeatability spread"), Qt::AlignLeft));
    results_->setItem(row, kLoadColumn, Cell(Weight(repeat->load)));
    results_->setItem(row, kErrorColumn, Cell(Weight(repeat->spread)));
    results_->setItem(row, kMpeColumn, Cell(repeat->mpe ? Weight(*repeat->mpe) : Tr("none")));
    results_->setItem(row, kResultColumn, VerdictCell(repeat->pass));
  }
  verdict_->setText(outcome.pass ? Tr("Verdict: PASS") : Tr("Verdict: FAIL"));
  QPalette palette = verdict_->palette();
  palette.setColor(QPalette::WindowText, outcome.pass ? kPassColour : kFailColour);
  verdict_->setPalette(palette);
  instruction_->setText(Tr("The test is done."));
  weigh_->setEnabled(false);
  std::string phase;
  // Fills in phase, which the message uses on success. A failure to record changes the message but
  // not the verdict already shown.
  const platform::Status kept =
      module::RecordWeightTest(context_.state, run_->setup(), outcome, unit_, phase);
  message_->setText(
      kept.ok() ? Tr("Kept in the change history, %1.").arg(Tr(phase))
                : Tr("The test was not kept in the change history: %1").arg(Text(kept.Text())));
  // The entries open again for another test. The finished run stays until StartClicked replaces
  // it, and Weigh remains disabled.
  SetEntriesEnabled(true);
  close_->setDefault(true);
}

// Adds the timer switched off; the dialog turns it on. The callback keeps a pointer to this opener
// and does nothing while no dialog is open.
TestWeightsOpener::TestWeightsOpener(PageContext& context)
    : context_(context),
      timer_(context.timers.Add(TestWeightsDialog::kPollInterval, false, [this] {
        if (open_) open_->PollTick();
      })) {}

void TestWeightsOpener::Open(QWidget* owner) {
  module::RunState& state = context_.state;
  platform::TimerQueue& timers = context_.timers;
  // Remembers whether the page's own poll was running, so that it is resumed only in that case. A
  // negative id means that there is no such timer.
  const bool livePoll = context_.timer2 >= 0 && timers.IsEnabled(context_.timer2);
  if (context_.timer2 >= 0) timers.SetEnabled(context_.timer2, false);
  if (!state.parametersRead && !module::ReadParameterBlock(state).ok()) {
    // This early way out has to resume the page's poll as well, and does so before the message
    // box, which waits for the operator.
    if (livePoll) timers.SetEnabled(context_.timer2, true);
    QMessageBox::warning(owner, Tr(module::captions::kTestWeightsWindow),
                         Tr(module::kCommunicationFailure));
    return;
  }
  // The card's own values, not edits on a page that are not saved yet.
  module::ParameterBlock card;
  // Decodes the stored card image into a separate block, so the shared one and the edits in it are
  // not touched.
  module::WireToMemory(state.image, card);
  TestWeightsDialog dialog(context_, timer_, card, owner);
  // exec runs its own event loop, in which the timer reaches the dialog through this pointer. The
  // constructor has already started the poll, but a tick finding the pointer null is simply
  // skipped.
  open_ = &dialog;
  dialog.exec();
  // Cleared before the dialog goes out of scope, so that no later tick calls into a destroyed
  // object.
  open_ = nullptr;
  if (livePoll) timers.SetEnabled(context_.timer2, true);
}

}  // namespace vesmer::ui
