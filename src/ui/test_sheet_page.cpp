#include "ui/test_sheet_page.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/command_catalogue.h"
#include "module/diagnostics.h"
#include "module/messages.h"
#include "module/weight_record.h"
#include "ui/cause_line.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"
#include "ui/up_down_control.h"

namespace vesmer::ui {

namespace captions = module::captions;

namespace {

const QColor kShownRow(128, 128, 128);
const QColor kPassColor(0, 128, 0);
const QColor kFailColor(192, 0, 0);

constexpr const char* kPass = "PASS";
constexpr const char* kFail = "FAIL";
constexpr const char* kSensorRow = QT_TRANSLATE_NOOP("Vesmer", "sensor %1");
constexpr const char* kCombined = QT_TRANSLATE_NOOP("Vesmer", "combined");

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A shown box takes the colour of the verdict it holds; a blacked-out one stays unreadable.
void Shade(QLineEdit* box, bool shown) {
  QPalette palette = box->palette();
  QColor base = shown ? kShownRow : QColor(Qt::black);
  QColor text = shown ? QGuiApplication::palette().color(QPalette::Light) : QColor(Qt::black);
  if (shown && (box->text() == kPass || box->text() == kFail)) {
    base = box->text() == kPass ? kPassColor : kFailColor;
    text = Qt::white;
  }
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  box->setPalette(palette);
}

// Only the rows shown get a verdict.
void ShowVerdict(QLineEdit* box, bool pass) {
  box->setText(pass ? kPass : kFail);
  Shade(box, true);
}

// A grey display box with light text, out of the tab order. The return-to-zero boxes are
// the only ones not marked read-only.
QLineEdit* ValueBox(const char* name, QWidget* parent, bool readOnly = true) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(readOnly);
  box->setFocusPolicy(Qt::ClickFocus);
  box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(17, 'W')) * 2 / 3);
  Shade(box, true);
  return box;
}

QString SensorName(const char* prefix, int row, const char* suffix = "") {
  return QString("%1%2%3").arg(prefix).arg(row).arg(suffix);
}

QGroupBox* Group(const char* caption, QGridLayout*& grid, QWidget* parent) {
  auto* group = new QGroupBox(Tr(caption), parent);
  grid = new QGridLayout(group);
  return group;
}

// A caption and its value box a row, from the grid's first row on; the row after the last.
int AddValueRows(QGridLayout& grid, std::initializer_list<std::pair<const char*, QLineEdit*>> rows,
                 QWidget* parent) {
  int row = 0;
  for (const auto& [caption, box] : rows) {
    grid.addWidget(new QLabel(Tr(caption), parent), row, 0);
    grid.addWidget(box, row++, 1);
  }
  return row;
}

}  // namespace

TestSheetPage::TestSheetPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  setObjectName("TestSheet");

  QHBoxLayout* numSensorsRow = NewSensorCountRow();
  QHBoxLayout* testRow = NewTestRow();
  auto* groups = new QGridLayout;
  groups->addWidget(NewImpedanceGroup(), 0, 0);
  groups->addWidget(NewDvmGroup(), 0, 1);
  groups->addWidget(NewSystemGroup(), 1, 0);
  groups->addWidget(NewRtzGroup(), 1, 1, Qt::AlignLeft);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(numSensorsRow);
  layout->addLayout(testRow);
  layout->addLayout(groups);
  layout->addStretch(1);
  AddCauseLine(testMessage_, state().card);
}

// The number of sensors with its arrows, and the message line beside them.
QHBoxLayout* TestSheetPage::NewSensorCountRow() {
  auto* numSensorLabel = new QLabel(Tr(captions::kNumberOfSensors), this);
  numSensorLabel->setObjectName("numsensorlabel");
  numSensors_ = new QLineEdit("1", this);
  numSensors_->setObjectName("NumSensors");
  numSensors_->setFixedWidth(numSensors_->fontMetrics().horizontalAdvance("0000"));
  numSensorsUpDown_ = new UpDownControl(*numSensors_, 1, kSensorRows, this);
  numSensorsUpDown_->setObjectName("NumSensorsUpDown");
  connect(numSensors_, &QLineEdit::textChanged, this, &TestSheetPage::NumSensorsExit);
  exits_.Watch(numSensors_, [this] { NumSensorsExit(); },
               [this](const QKeyEvent& e) { return NumSensorsKeyPress(e); });
  testMessage_ = new QLabel(this);
  testMessage_->setObjectName("TestMessage");

  auto* editWithArrows = new QHBoxLayout;
  editWithArrows->setSpacing(0);
  editWithArrows->addWidget(numSensors_);
  editWithArrows->addWidget(numSensorsUpDown_);
  auto* row = new QHBoxLayout;
  row->addWidget(numSensorLabel);
  row->addLayout(editWithArrows);
  row->addSpacing(24);
  row->addWidget(testMessage_, 1);
  return row;
}

QHBoxLayout* TestSheetPage::NewTestRow() {
  testBtn_ = new QPushButton(Tr("&Test"), this);
  testBtn_->setObjectName("TestBtn");
  connect(testBtn_, &QPushButton::clicked, this, &TestSheetPage::TestBtnClick);
  testTime_ = new QLabel(this);
  testTime_->setObjectName("TestTime");
  auto* row = new QHBoxLayout;
  row->addWidget(testBtn_);
  row->addWidget(new QLabel(Tr("<-- Press Test to do Onboard Inspector Tests"), this), 1);
  row->addWidget(testTime_);
  return row;
}

QGroupBox* TestSheetPage::NewImpedanceGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* impedance = Group(captions::kLoadcellImpedance, grid, this);
  baseR_ = ValueBox("BaseR", impedance);
  readR_ = ValueBox("ReadR", impedance);
  testR_ = ValueBox("TestR", impedance);
  vSense_ = ValueBox("VSense", impedance);
  current_ = ValueBox("Current", impedance);
  const int rows = AddValueRows(*grid,
                                {{captions::kBaseR, baseR_},
                                 {captions::kReadR, readR_},
                                 {captions::kTestR, testR_},
                                 {captions::kSenseV, vSense_},
                                 {captions::kCurrent, current_}},
                                impedance);
  grid->setRowStretch(rows, 1);
  return impedance;
}

// The signal in mV and mV/V, combined and per sensor.
QGroupBox* TestSheetPage::NewDvmGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* dvm = Group("DVM", grid, this);
  grid->addWidget(new QLabel("mV", dvm), 0, 1);
  grid->addWidget(new QLabel("mV/V", dvm), 0, 2);
  combinedMv_ = ValueBox("CombinedmV", dvm);
  combinedMvPerV_ = ValueBox("CombinedmVperV", dvm);
  grid->addWidget(new QLabel(Tr(kCombined), dvm), 1, 0);
  grid->addWidget(combinedMv_, 1, 1);
  grid->addWidget(combinedMvPerV_, 1, 2);
  for (int k = 1; k <= kSensorRows; ++k) {
    SensorRow& sensor = rows_[k - 1];
    sensor.mv = ValueBox(qPrintable(SensorName("Sensor", k, "mV")), dvm);
    sensor.mvPerV = ValueBox(qPrintable(SensorName("Sensor", k, "mVperV")), dvm);
    grid->addWidget(new QLabel(Tr(kSensorRow).arg(k), dvm), k + 1, 0);
    grid->addWidget(sensor.mv, k + 1, 1);
    grid->addWidget(sensor.mvPerV, k + 1, 2);
  }
  grid->setRowStretch(kSensorRows + 2, 1);
  return dvm;
}

// The references and the weight, combined and per sensor.
QGroupBox* TestSheetPage::NewSystemGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* system = Group(captions::kSystemTest, grid, this);
  internalRef_ = ValueBox("InternalRef", system);
  jboxRef_ = ValueBox("JBoxRef", system);
  combinedW_ = ValueBox("CombinedW", system);
  AddValueRows(*grid,
               {{captions::kInternalRef, internalRef_},
                {captions::kJBoxRef, jboxRef_},
                {kCombined, combinedW_}},
               system);
  for (int k = 1; k <= kSensorRows; ++k) {
    SensorRow& sensor = rows_[k - 1];
    sensor.weight = ValueBox(qPrintable(SensorName("Sensor", k, "W")), system);
    grid->addWidget(new QLabel(Tr(kSensorRow).arg(k), system), k + 2, 0);
    grid->addWidget(sensor.weight, k + 2, 1);
  }
  grid->setRowStretch(kSensorRows + 3, 1);
  return system;
}

// The return-to-zero verdicts, combined and per sensor.
QGroupBox* TestSheetPage::NewRtzGroup() {
  QGridLayout* grid = nullptr;
  QGroupBox* rtz = Group("RTZ", grid, this);
  rtzCombo_ = ValueBox("RTZCombo", rtz, false);
  grid->addWidget(new QLabel(Tr(kCombined), rtz), 0, 0);
  grid->addWidget(rtzCombo_, 0, 1);
  for (int k = 1; k <= kSensorRows; ++k) {
    SensorRow& sensor = rows_[k - 1];
    sensor.rtz = ValueBox(qPrintable(SensorName("RTZ", k)), rtz, false);
    grid->addWidget(new QLabel(Tr(kSensorRow).arg(k), rtz), k, 0);
    grid->addWidget(sensor.rtz, k, 1);
  }
  grid->setRowStretch(kSensorRows + 1, 1);
  return rtz;
}

bool TestSheetPage::eventFilter(QObject* watched, QEvent* event) {
  if (exits_.Handle(watched, event)) return true;
  return Page::eventFilter(watched, event);
}

void TestSheetPage::SetTestMessage(const QString& text) {
  testMessage_->setText(text);
  testMessage_->repaint();
}

void TestSheetPage::TestSheetEnter() {
  module::RunState& run = state();
  if (!run.parametersRead) {
    SetTestMessage(Tr(kReadingParameters));
    if (!module::ReadParameterBlock(run).ok()) {
      testMessage_->setText(Tr(module::kCommunicationFailure));
      return;
    }
  }
  SetTestMessage(Tr(module::kReading));
  ShowExcitationValues();
  int& sensors = context().inspectorSensors;
  SetSensorCount(module::SensorRowsOnEntry(sensors, run.block));
  const bool perSensor = run.block.jboxType == module::kPerSensorJbox;
  numSensors_->setEnabled(perSensor);
  numSensorsUpDown_->setEnabled(perSensor);
  if (perSensor) numSensorsUpDown_->SetPosition(sensors);
  ShadeSensorRows(sensors);
}

void TestSheetPage::ShowExcitationValues() {
  SetTestMessage(Tr(module::kReading));
  testBtn_->setEnabled(false);
  module::RunState& run = state();
  if (!module::ReadWeightRecord(run).ok()) {
    testMessage_->setText(Tr(module::kCommunicationFailure));
  } else {
    testMessage_->clear();
    const module::WeightRecord& weight = run.weight;
    testR_->setText(module::TestResistanceText(weight.statusWord));
    current_->setText(Text(module::CurrentText(weight.excitationCurrent)));
    readR_->setText(
        Text(module::ReadResistanceText(run.block.senseVoltage, weight.excitationCurrent)));
    vSense_->setText(Text(module::SenseVoltageText(run.block.senseVoltage)));
    baseR_->setText(Text(module::ResistanceText(run.block.baseResistance)));
  }
  testBtn_->setEnabled(true);
  testMessage_->repaint();
}

void TestSheetPage::ShadeSensorRows(int n) {
  for (int k = 1; k <= kSensorRows; ++k) {
    const SensorRow& row = rows_[k - 1];
    for (QLineEdit* box : {row.rtz, row.mv, row.mvPerV, row.weight}) Shade(box, n >= k);
  }
  Shade(jboxRef_, n >= 1);
}

// Each sensor's share is the load divided by the number of sensors: results taken under
// another number would be read as this one's.
void TestSheetPage::SetSensorCount(int sensors) {
  if (sensors != context().inspectorSensors) ClearTestResults();
  context().inspectorSensors = sensors;
}

void TestSheetPage::ClearTestResults() {
  for (const SensorRow& row : rows_) {
    for (QLineEdit* box : {row.rtz, row.mv, row.mvPerV, row.weight}) box->clear();
  }
  for (QLineEdit* box :
       {rtzCombo_, combinedW_, combinedMv_, combinedMvPerV_, internalRef_, jboxRef_}) {
    box->clear();
  }
  Shade(rtzCombo_, true);
  testTime_->clear();
}

void TestSheetPage::NumSensorsExit() {
  numSensorsUpDown_->TakeEditText();
  SetSensorCount(numSensorsUpDown_->position());
  numSensorsUpDown_->SetPosition(context().inspectorSensors);
  ShadeSensorRows(context().inspectorSensors);
}

bool TestSheetPage::NumSensorsKeyPress(const QKeyEvent& event) {
  if (!IsEnterKey(event)) return false;
  numSensorsUpDown_->TakeEditText();
  SetSensorCount(numSensorsUpDown_->position());
  ShadeSensorRows(context().inspectorSensors);
  return true;
}

void TestSheetPage::TestBtnClick() {
  SetTestMessage(Tr(module::kReading));
  testBtn_->setEnabled(false);
  module::RunState& run = state();
  module::CardAnswer measured{.status = module::ReadWeightRecord(run)};
  if (measured.Answered()) {
    measured =
        run.card.Run({.code = module::command::kDiagnosticMeasurement}, module::kDiagnosticBound);
  }
  testBtn_->setEnabled(true);
  if (!measured.Answered()) {
    testMessage_->setText(Tr(module::kCommunicationFailure));
    return;
  }
  testMessage_->clear();
  if (measured.resultCode == module::result::kConverterFailure) {
    testMessage_->setText(Tr(module::kConverterFailureMessage));
    return;
  }
  ShowMeasurement(module::DecodeMeasurementSet(measured.data));
  testMessage_->repaint();
}

void TestSheetPage::ShowMeasurement(const module::MeasurementSet& set) {
  const module::RunState& run = state();
  const module::ParameterBlock& block = run.block;
  const int sensors = context().inspectorSensors;
  const int shown = block.jboxType == module::kPerSensorJbox ? std::min(sensors, kSensorRows) : 0;
  const auto weightText = [&](float pounds) {
    return Text(module::InspectorWeightText(pounds, block.weightUnits));
  };
  for (int i = 0; i < shown; ++i) {
    const SensorRow& row = rows_[i];
    const int32_t count = set.sensorSignalCount[i];
    const float share = module::SensorShare(count, block.sensorZeroCount[i], block.countWeight,
                                            sensors);
    ShowVerdict(row.rtz, module::PassesReturnToZero(share, block));
    const float mvPerV = module::SignalMvPerV(count);
    row.mvPerV->setText(Text(module::MvPerVText(mvPerV)));
    row.mv->setText(Text(module::MvText(set.excitationVoltage * mvPerV)));
    row.weight->setText(weightText(share));
  }
  const float gross = run.weight.grossWeight;
  ShowVerdict(rtzCombo_, module::PassesReturnToZero(gross, block));
  combinedW_->setText(weightText(gross));
  const float combined = module::SignalMvPerV(run.weight.signalCount);
  combinedMvPerV_->setText(Text(module::MvPerVText(combined)));
  combinedMv_->setText(Text(module::MvText(set.excitationVoltage * combined)));
  internalRef_->setText(
      weightText(module::ReferenceWeight(set.internalRefCount, block.zeroCount, block.countWeight)));
  jboxRef_->setText(
      weightText(module::ReferenceWeight(set.jboxRefCount, block.zeroCount, block.countWeight)));
  const auto wall = std::chrono::time_point_cast<std::chrono::milliseconds>(
      context().timers.clock().WallNow());
  testTime_->setText(Tr("Tested %1")
                         .arg(QDateTime::fromMSecsSinceEpoch(wall.time_since_epoch().count())
                                  .toString("yyyy-MM-dd HH:mm:ss")));
}

}  // namespace vesmer::ui
