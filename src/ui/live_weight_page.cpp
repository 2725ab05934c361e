#include "ui/live_weight_page.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/command_catalogue.h"
#include "module/messages.h"
#include "module/number_format.h"
#include "module/parameter_block.h"
#include "module/scale_commands.h"
#include "module/scale_messages.h"
#include "module/weight_trend.h"
#include "ui/cause_line.h"
#include "ui/live_trend.h"
#include "ui/parameter_block_texts.h"
#include "ui/pictured_label.h"
#include "ui/recording_control.h"
#include "ui/round_lamp.h"
#include "ui/steady_box.h"
#include "ui/tr.h"

namespace vesmer::ui {

namespace captions = module::captions;

namespace {

const char* const kNoValuesReadYet = QT_TRANSLATE_NOOP("Vesmer", "No Values Read Yet");
const char* const kReadingWeight = QT_TRANSLATE_NOOP("Vesmer", "Reading Weight          ");
const char* const kTryingAgain = QT_TRANSLATE_NOOP("Vesmer", "Trying again...");

// ROCUnits items: "/sec", "/min", "/hour".
constexpr int kPerMinute = 1;
constexpr std::array<const char*, 3> kRocItems{"/sec", "/min", "/hour"};
constexpr std::array<const char*, 3> kRateSuffix{"/s", "/min", "/hour"};
constexpr std::array<float, 3> kSecondsPerRateUnit{1.0f, 60.0f, 3600.0f};

// Grey boxes with light text that only show values: never a tab stop.
QLineEdit* NewDisplayBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(13);
  font.setBold(true);
  box->setFont(font);
  box->setStyleSheet(
      "QLineEdit { background: rgb(88, 88, 88); color: rgb(250, 250, 250);"
      " border: 1px solid rgb(40, 40, 40); padding: 2px 4px; }"
      "QLineEdit:disabled { background: rgb(120, 120, 120); color: rgb(165, 165, 165); }");
  // The style sheet fills the whole box: the page behind need not be painted for a new value.
  // Set after polishing, which would clear it.
  box->ensurePolished();
  box->setAttribute(Qt::WA_OpaquePaintEvent);
  return box;
}

RoundLamp* NewLamp(const QString& name, QWidget* parent) {
  auto* lamp = new RoundLamp(LiveWeightPage::kLampUnknown, parent);
  lamp->setObjectName(name);
  return lamp;
}

void SetLamp(RoundLamp* lamp, bool on) {
  lamp->SetColor(on ? LiveWeightPage::kLampRed : LiveWeightPage::kLampGreen);
}

// The poll runs five times a second and mostly finds the same values: an unchanged text is
// not set again, so nothing is repainted for it. A text longer than its box shows its start,
// where the sign is, rather than the unit at its end.
void SetText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;
  box->setText(text);
  box->setCursorPosition(0);
}

// Room for the widest value a box shows: a rate of -3000 lb/s per hour is
// "-10800000.000 lbs/hour".
constexpr int kBoxChars = 24;

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QLabel* BoldCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = parent->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

LiveWeightPage::LiveWeightPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  liveMessage_ = new PicturedLabel(Tr(kNoValuesReadYet), this);
  liveMessage_->setObjectName("LiveMessage");
  wFuncMessage_ = new QLabel(this);
  wFuncMessage_->setObjectName("WFuncMessage");
  gross_ = NewDisplayBox("gross", this);
  net_ = NewDisplayBox("net", this);
  tareW_ = NewDisplayBox("tareW", this);
  rocEdit_ = NewDisplayBox("rocEdit", this);
  relay1_ = NewDisplayBox("Relay1", this);
  relay2_ = NewDisplayBox("Relay2", this);
  motion_ = NewLamp("Motion", this);
  exciteError_ = NewLamp("ExciteError", this);
  conversionError_ = NewLamp("ConversionError", this);
  adFailure_ = NewLamp("ADFailure", this);
  rocUnits_ = new QButtonGroup(this);
  tare_ = NewButton(Tr("&Tare"), "Tare", this);
  zero_ = NewButton(Tr("&Zero"), "Zero", this);
  retry_ = NewButton(Tr("&Retry?"), "Retry", this);
  QSizePolicy retryPolicy = retry_->sizePolicy();
  retryPolicy.setRetainSizeWhenHidden(true);
  retry_->setSizePolicy(retryPolicy);
  retry_->hide();
  trend_ = new LiveTrend(this);
  record_ = new RecordingControl(context.timers.clock(), context.trace, this);

  BuildLayout();
  ShowStale();

  connect(tare_, &QPushButton::clicked, this, &LiveWeightPage::TareClick);
  connect(zero_, &QPushButton::clicked, this, &LiveWeightPage::ZeroClick);
  connect(retry_, &QPushButton::clicked, this, &LiveWeightPage::RetryClick);
}

void LiveWeightPage::BuildLayout() {
  auto* top = new QHBoxLayout;
  top->addLayout(WeightsGrid());
  top->addSpacing(32);
  top->addLayout(StatusColumn());
  top->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(tare_);
  buttons->addWidget(zero_);
  buttons->addSpacing(24);
  buttons->addWidget(retry_);
  buttons->addSpacing(24);
  buttons->addWidget(record_, 1);

  SetMessageFonts();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  layout->addSpacing(8);
  layout->addWidget(new SteadyBox(liveMessage_, this));
  layout->addWidget(wFuncMessage_);
  layout->addSpacing(8);
  layout->addWidget(trend_, 1);
  cause_ = AddCauseLine(wFuncMessage_, state().card);
}

// The four weights with their captions, and the rate-of-change units under them.
QGridLayout* LiveWeightPage::WeightsGrid() {
  auto* weights = new QGridLayout;
  weights->setHorizontalSpacing(12);
  weights->setVerticalSpacing(8);
  const std::array<std::pair<const char*, QLineEdit*>, 4> rows{
      {{captions::kGrossWeight, gross_},
       {captions::kNetWeight, net_},
       {captions::kTareWeight, tareW_},
       {captions::kRoc, rocEdit_}}};
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    weights->addWidget(BoldCaption(Tr(rows[row].first), this), row, 0);
    rows[row].second->setMinimumWidth(
        rows[row].second->fontMetrics().horizontalAdvance(QString(kBoxChars, QChar('0'))) + 16);
    weights->addWidget(rows[row].second, row, 1);
  }

  auto* units = new QGroupBox(Tr("ROC Units"), this);
  units->setObjectName("ROCUnits");
  auto* unitsLayout = new QHBoxLayout(units);
  for (int item = 0; item < static_cast<int>(kRocItems.size()); ++item) {
    auto* button = new QRadioButton(kRocItems[item], units);
    rocUnits_->addButton(button, item);
    unitsLayout->addWidget(button);
  }
  weights->addWidget(units, 4, 1);
  return weights;
}

// The lamps and the relays.
QVBoxLayout* LiveWeightPage::StatusColumn() {
  auto* lamps = new QGridLayout;
  lamps->setVerticalSpacing(10);
  const std::array<std::pair<const char*, RoundLamp*>, 4> lampRows{
      {{captions::kMotion, motion_},
       {captions::kExciteError, exciteError_},
       {captions::kConversionError, conversionError_},
       {captions::kConverterFailure, adFailure_}}};
  for (int row = 0; row < static_cast<int>(lampRows.size()); ++row) {
    lamps->addWidget(lampRows[row].second, row, 0);
    lamps->addWidget(new QLabel(Tr(lampRows[row].first), this), row, 1);
  }

  auto* relays = new QGridLayout;
  relays->addWidget(BoldCaption(Tr(captions::kRelay1), this), 0, 0);
  relays->addWidget(relay1_, 0, 1);
  relays->addWidget(BoldCaption(Tr(captions::kRelay2), this), 1, 0);
  relays->addWidget(relay2_, 1, 1);
  for (QLineEdit* relay : {relay1_, relay2_}) {
    relay->setFixedWidth(relay->fontMetrics().horizontalAdvance("HighXX") + 12);
  }

  auto* status = new QVBoxLayout;
  status->addLayout(lamps);
  status->addSpacing(16);
  status->addLayout(relays);
  status->addStretch(1);
  return status;
}

void LiveWeightPage::SetMessageFonts() {
  QFont messageFont = font();
  messageFont.setPointSize(messageFont.pointSize() + 1);
  messageFont.setBold(true);
  liveMessage_->setFont(messageFont);
  // Shown and cleared on every poll: its repaint starts and ends with the label, and its
  // texts are pictured.
  liveMessage_->setAutoFillBackground(true);
  wFuncMessage_->setFont(messageFont);
}

void LiveWeightPage::SetPollEnabled(bool enabled) {
  context().timers.SetEnabled(context().timer2, enabled);
}

void LiveWeightPage::LiveWeightSheetEnter() {
  wFuncMessage_->setText(Tr(kNoValuesReadYet));
  wFuncMessage_->repaint();
  if (!state().parametersRead) {
    liveMessage_->setText(Tr(kReadingParameters));
    liveMessage_->repaint();
    if (!module::ReadParameterBlock(state()).ok()) {
      liveMessage_->setText(Tr(module::kCommunicationFailure));
      ShowStale();
      liveMessage_->repaint();
      return;
    }
  }
  // The values from an earlier visit are not the card's now.
  ShowStale();
  SetPollEnabled(true);
  retry_->hide();
  liveMessage_->setText(Tr(kNoValuesReadYet));
  if (rocUnits_->checkedId() < 0) rocUnits_->button(kPerMinute)->setChecked(true);
  wFuncMessage_->clear();
}

void LiveWeightPage::LiveWeightSheetExit() {
  SetPollEnabled(false);
  // Nothing polls the card once the page is left: the recording would only show a gap.
  record_->Stop("page left");
  trend_->MarkOutage();
}

void LiveWeightPage::Timer2Timer() {
  // A tick inside any wait for the card, the page's own or another's, sends nothing: one
  // exchange at a time.
  if (state().WaitOpen()) return;
  if (pollInProgress_) return;
  pollInProgress_ = 1;
  if (tareRequest_ == kPending) {
    tareRequest_ = kTaken;
    TareClick();
  }
  if (zeroRequest_ == kPending) {
    zeroRequest_ = kTaken;
    ZeroClick();
  }
  if (tareRequest_ == kIdle && zeroRequest_ == kIdle) {
    liveMessage_->setText(Tr(kReadingWeight));
    liveMessage_->repaint();
    if (!module::ReadWeightRecord(state()).ok()) {
      const std::string cause = state().card.lastStatus().Text();
      record_->Failure(cause.empty() ? module::kCommunicationFailure : cause);
      // A recording is there to see an outage end: its poll goes on.
      if (!record_->recording()) {
        SetPollEnabled(false);
        retry_->show();
      }
      liveMessage_->setText(Tr(module::kCommunicationFailure));
      ShowStale();
      trend_->MarkOutage();
    } else {
      liveMessage_->clear();
      ShowWeightRecord();
      record_->Poll(state().weight);
      trend_->AddSample(module::TrendSampleOf(state().weight, context().timers.clock().WallNow()));
    }
    liveMessage_->repaint();
  }
  pollInProgress_ = 0;
}

void LiveWeightPage::ShowWeightRecord() {
  const module::WeightRecord& record = state().weight;
  const uint16_t status = record.statusWord;
  // The unit comes from the card's status word on every poll, not from the parameter block.
  const bool kilograms = (status & module::status_bits::kPounds) == 0;
  const float factor = kilograms ? module::kKilogramFactor : module::kPoundFactor;
  const int item = std::max(0, rocUnits_->checkedId());
  const float rateFactor = factor * kSecondsPerRateUnit[item];

  SetLamp(motion_, status & module::status_bits::kMotion);
  SetLamp(exciteError_, status & module::status_bits::kExcitationError);
  SetLamp(conversionError_, status & module::status_bits::kConversionError);
  SetLamp(adFailure_, status & module::status_bits::kConverterFailure);
  tare_->setEnabled(status & module::status_bits::kTareAllowed);
  zero_->setEnabled(status & module::status_bits::kZeroAllowed);

  // Each product is taken in single precision, as the card's values are.
  auto weightText = [&](float pounds) {
    const float shown = pounds * factor;
    return QString::fromStdString(module::WeightText(shown, kilograms));
  };
  SetText(gross_, weightText(record.grossWeight));
  SetText(net_, weightText(record.netWeight));
  SetText(tareW_, weightText(state().block.tareWeight));
  const float rate = record.rateOfChange * rateFactor;
  SetText(rocEdit_, QString::fromStdString(module::FixedText(rate, 3, 10) + " " +
                                           module::WeightUnitText(kilograms) + kRateSuffix[item]));

  SetText(relay1_, record.relayWord & module::relay_bits::kRelay1High ? "High" : "Low");
  SetText(relay2_, record.relayWord & module::relay_bits::kRelay2High ? "High" : "Low");

  if (!live_) {
    live_ = true;
    for (QLineEdit* box : {gross_, net_, tareW_, rocEdit_, relay1_, relay2_}) {
      box->setEnabled(true);
    }
  }
}

void LiveWeightPage::ShowStale() {
  if (!live_) return;
  live_ = false;
  for (QLineEdit* box : {gross_, net_, tareW_, rocEdit_, relay1_, relay2_}) box->setEnabled(false);
  for (RoundLamp* lamp : {motion_, exciteError_, conversionError_, adFailure_}) {
    lamp->SetColor(kLampUnknown);
  }
  tare_->setEnabled(false);
  zero_->setEnabled(false);
}

void LiveWeightPage::TareClick() {
  if (tareRequest_ != kTaken && pollInProgress_) {
    tareRequest_ = kPending;
    return;
  }
  RunScaleCommand(tareRequest_, QT_TRANSLATE_NOOP("Vesmer", "Doing Tare"), module::command::kTare,
                  module::TareMessage);
}

void LiveWeightPage::ZeroClick() {
  if (zeroRequest_ != kTaken && pollInProgress_) {
    zeroRequest_ = kPending;
    return;
  }
  RunScaleCommand(zeroRequest_, QT_TRANSLATE_NOOP("Vesmer", "Doing Zero"), module::command::kZero,
                  module::ZeroMessage);
}

void LiveWeightPage::RunScaleCommand(RequestState& request, const char* doing, uint16_t code,
                                     ScaleMessage message) {
  request = kRunning;
  wFuncMessage_->setText(Tr(doing));
  wFuncMessage_->repaint();
  const auto tell = [this, message](const module::CardAnswer& answer) {
    wFuncMessage_->setText(Tr(message(answer.status, answer.resultCode)));
  };
  // The card has a new tare or zero: the block is read again to show it. A failed re-read
  // keeps the old value.
  const module::ScaleCommandOutcome outcome =
      module::RunScaleCommand(state(), code, [this, &tell](const module::CardAnswer& answer) {
        tell(answer);
        liveMessage_->setText(Tr(kReadingParameters));
        liveMessage_->repaint();
      });
  if (!outcome.answer.Done()) tell(outcome.answer);
  wFuncMessage_->repaint();
  request = kIdle;
}

void LiveWeightPage::RetryClick() {
  liveMessage_->setText(Tr(kNoValuesReadYet));
  // The old cause goes while the poll tries again; a failure brings it back.
  cause_->setText(Tr(kTryingAgain));
  cause_->repaint();
  state().ClearBusyFlag();
  SetPollEnabled(true);
  retry_->hide();
}

}  // namespace vesmer::ui
