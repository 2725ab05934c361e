#include "ui/live_trend.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "module/file_write.h"
#include "module/number_format.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::seconds kRedrawEvery{1};
// More points than this per line only cost drawing time: the plot is a few hundred pixels
// wide.
constexpr size_t kMostPoints = 600;

platform::Clock::Duration Span(LiveTrend::Window window) {
  return window == LiveTrend::Window::kMinute ? platform::Clock::Duration(std::chrono::seconds(60))
                                              : platform::Clock::Duration(std::chrono::minutes(10));
}

qint64 Msecs(platform::Clock::WallTime time) {
  return std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

LiveTrend::LiveTrend(QWidget* parent) : QWidget(parent) {
  setObjectName("LiveTrend");
  plot_ = new TrendPlot(this);
  plot_->setObjectName("TrendChart");
  plot_->setMinimumHeight(220);
  // Wider, beneath net: with no tare the two lines lie on each other and both stay visible.
  gross_ = &plot_->AddLine(Tr("Gross"), QColor(31, 119, 180), 4);
  net_ = &plot_->AddLine(Tr("Net"), QColor(230, 120, 20), 1.5);

  auto* minute = new QPushButton("60 s", this);
  minute->setObjectName("TrendMinute");
  auto* tenMinutes = new QPushButton("10 min", this);
  tenMinutes->setObjectName("TrendTenMinutes");
  windowChoice_ = new QButtonGroup(this);
  windowChoice_->addButton(minute, static_cast<int>(Window::kMinute));
  windowChoice_->addButton(tenMinutes, static_cast<int>(Window::kTenMinutes));
  for (QAbstractButton* button : windowChoice_->buttons()) button->setCheckable(true);
  minute->setChecked(true);
  connect(windowChoice_, &QButtonGroup::idClicked, this,
          [this](int id) { SetWindow(static_cast<Window>(id)); });

  pause_ = new QPushButton(Tr("Pause"), this);
  pause_->setObjectName("TrendPause");
  connect(pause_, &QPushButton::clicked, this, [this] { SetPaused(!paused_); });
  export_ = new QPushButton(Tr("Export CSV..."), this);
  export_->setObjectName("TrendExport");
  connect(export_, &QPushButton::clicked, this, &LiveTrend::ExportClick);
  exportMessage_ = new QLabel(this);
  exportMessage_->setObjectName("TrendExportMessage");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(Tr("Trend"), this));
  buttons->addWidget(minute);
  buttons->addWidget(tenMinutes);
  buttons->addSpacing(16);
  buttons->addWidget(pause_);
  buttons->addWidget(export_);
  buttons->addWidget(exportMessage_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(plot_, 1);
  plot_->SetUnit("lbs");
}

void LiveTrend::AddSample(const module::TrendSample& sample) {
  module::TrendSample recorded = sample;
  recorded.afterOutage = sample.afterOutage || std::exchange(outage_, false);
  buffer_.Add(recorded);
  const bool unitChanged = axisTitle() != module::WeightUnitText(sample.kilograms);
  if (paused_) return;
  if (unitChanged || sample.time - drawnAt_ >= kRedrawEvery || sample.time < drawnAt_) Redraw();
}

void LiveTrend::SetWindow(Window window) {
  window_ = window;
  windowChoice_->button(static_cast<int>(window))->setChecked(true);
  if (!paused_) Redraw();
}

void LiveTrend::SetPaused(bool paused) {
  paused_ = paused;
  pause_->setText(paused ? Tr("Resume") : Tr("Pause"));
  if (!paused) Redraw();
}

void LiveTrend::Redraw() {
  const auto& samples = buffer_.samples();
  if (samples.empty()) return;
  const module::TrendSample& newest = samples.back();
  drawnAt_ = newest.time;
  const platform::Clock::WallTime from = newest.time - Span(window_);
  const auto first = std::find_if(samples.begin(), samples.end(),
                                  [&](const module::TrendSample& s) { return s.time >= from; });
  const size_t count = static_cast<size_t>(samples.end() - first);
  const size_t stride = std::max<size_t>(1, (count + kMostPoints - 1) / kMostPoints);

  // Only the newest unit's samples are drawn: the axis names one unit.
  QList<QPointF> gross;
  QList<QPointF> net;
  float low = newest.net;
  float high = newest.net;
  size_t index = 0;
  bool gap = false;
  for (auto it = first; it != samples.end(); ++it, ++index) {
    if (it->kilograms != newest.kilograms) continue;
    // An outage among the samples left out still breaks the lines.
    gap = gap || (it->afterOutage && it != first);
    if (index % stride != 0 && it + 1 != samples.end()) continue;
    const qreal x = static_cast<qreal>(Msecs(it->time));
    if (std::exchange(gap, false) && !gross.isEmpty()) {
      gross.append(TrendLine::Break(x));
      net.append(TrendLine::Break(x));
    }
    gross.append(QPointF(x, it->gross));
    net.append(QPointF(x, it->net));
    low = std::min({low, it->gross, it->net});
    high = std::max({high, it->gross, it->net});
  }
  gross_->replace(gross);
  net_->replace(net);
  // A steady scale still shows a line: at least one unit of height around it.
  const float margin = std::max(0.5f, (high - low) * 0.1f);
  plot_->SetRanges(Msecs(from), Msecs(newest.time), std::floor(low - margin),
                   std::ceil(high + margin));
  plot_->SetUnit(QString(module::WeightUnitText(newest.kilograms)));
}

bool LiveTrend::ExportTo(const QString& path) {
  if (const platform::Status written =
          module::WriteWholeFile(path.toStdString(), module::TrendCsv(buffer_.samples()));
      !written.ok()) {
    exportMessage_->setText(Tr("Could not write %1").arg(QDir::toNativeSeparators(path)) + ": " +
                            QString::fromLocal8Bit(std::strerror(written.code())));
    return false;
  }
  exportMessage_->setText(Tr("%1 samples written").arg(buffer_.samples().size()));
  return true;
}

void LiveTrend::ExportClick() {
  const QString path =
      QFileDialog::getSaveFileName(this, Tr("Export trend"), "trend.csv", Tr("CSV files (*.csv)"));
  if (!path.isEmpty()) ExportTo(path);
}

}  // namespace vesmer::ui
