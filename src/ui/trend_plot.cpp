#include "ui/trend_plot.h"

#include <QDateTime>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vesmer::ui {
namespace {

constexpr int kTimeTicks = 7;
constexpr int kMargin = 4;
constexpr int kGap = 6;
constexpr int kMarkerSize = 10;
const QColor kGridColor(225, 225, 225);
const QColor kAxisColor(140, 140, 140);

// 1, 2, 5 or 10 times the power of ten below `x`: the next such number up when `upwards`,
// else the nearest.
double RoundNumber(double x, bool upwards) {
  const double power = std::pow(10.0, std::floor(std::log10(x)));
  const double fraction = x / power;
  double round;
  if (upwards) {
    round = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  } else {
    round = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
  }
  return round * power;
}

QString WeightLabel(double value) {
  // No "-0.0" for a tick that lies on zero.
  if (std::abs(value) < 1e-9) value = 0;
  return QString::asprintf("%.1f", value);
}

}  // namespace

QPointF TrendLine::Break(qreal x) { return {x, std::numeric_limits<qreal>::quiet_NaN()}; }

bool TrendLine::IsBreak(const QPointF& point) { return std::isnan(point.y()); }

AxisSteps RoundAxisSteps(double low, double high, int ticks) {
  // A flat or unreadable range still gets an axis with some height.
  if (!std::isfinite(low) || !std::isfinite(high)) return {-1, 1, 5};
  if (high <= low) {
    low -= 0.5;
    high = low + 1;
  }
  ticks = std::max(ticks, 2);
  const double step = RoundNumber(RoundNumber(high - low, true) / (ticks - 1), false);
  const double first = std::floor(low / step);
  const double last = std::ceil(high / step);
  return {first * step, last * step, static_cast<int>(last - first) + 1};
}

TrendPlot::TrendPlot(QWidget* parent) : QWidget(parent) {
  // Paints every pixel itself: nothing behind it is painted again.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TrendLine& TrendPlot::AddLine(const QString& name, QColor color, qreal width) {
  return lines_.emplace_back(name, color, width);
}

void TrendPlot::SetRanges(qint64 fromMs, qint64 toMs, double low, double high) {
  fromMs_ = fromMs;
  toMs_ = std::max(toMs, fromMs + 1);
  steps_ = RoundAxisSteps(low, high);
  labelsShown_ = true;
  update();
}

void TrendPlot::SetUnit(const QString& unit) {
  if (unit == unit_) return;
  unit_ = unit;
  update();
}

std::optional<TrendPlot::Frame> TrendPlot::FrameForSize(const QFontMetrics& metrics) const {
  Frame frame;
  frame.lineHeight = metrics.height();
  frame.stepValue = (steps_.high - steps_.low) / (steps_.ticks - 1);
  int labelWidth = 0;
  for (int tick = 0; tick < steps_.ticks; ++tick) {
    frame.weightLabels << WeightLabel(steps_.low + tick * frame.stepValue);
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(frame.weightLabels.back()));
  }
  frame.labelWidth = labelWidth;
  int legendWidth = 0;
  for (const TrendLine& line : lines_) {
    legendWidth = std::max(legendWidth, metrics.horizontalAdvance(line.name()));
  }
  frame.legendWidth = legendWidth + kMarkerSize + 2 * kGap;
  frame.timeLabelHalf = metrics.horizontalAdvance("00:00:00") / 2;

  const int left = kMargin + frame.lineHeight + kGap + labelWidth + kGap;
  const int right = width() - kMargin - std::max(frame.legendWidth, frame.timeLabelHalf);
  const int top = kMargin + frame.lineHeight / 2;
  const int bottom = height() - kMargin - frame.lineHeight - kGap;
  if (right - left < 10 || bottom - top < 10) return std::nullopt;
  frame.plot = QRect(QPoint(left, top), QPoint(right, bottom));
  return frame;
}

double TrendPlot::XOf(const Frame& frame, double ms) const {
  const QRect& plot = frame.plot;
  return plot.left() +
         (ms - double(fromMs_)) / double(toMs_ - fromMs_) * (plot.right() - plot.left());
}

double TrendPlot::YOf(const Frame& frame, double value) const {
  const QRect& plot = frame.plot;
  return plot.bottom() -
         (value - steps_.low) / (steps_.high - steps_.low) * (plot.bottom() - plot.top());
}

int TrendPlot::WeightTickY(const Frame& frame, int tick) const {
  return static_cast<int>(std::lround(YOf(frame, steps_.low + tick * frame.stepValue)));
}

int TrendPlot::TimeTickX(const Frame& frame, int tick) {
  const QRect& plot = frame.plot;
  return plot.left() + (plot.right() - plot.left()) * tick / (kTimeTicks - 1);
}

void TrendPlot::PaintGridAndAxes(QPainter& painter, const Frame& frame) const {
  const QRect& plot = frame.plot;
  painter.setPen(QPen(kGridColor, 0));
  for (int tick = 0; tick < kTimeTicks; ++tick) {
    const int x = TimeTickX(frame, tick);
    painter.drawLine(x, plot.top(), x, plot.bottom());
  }
  for (int tick = 0; tick < steps_.ticks; ++tick) {
    const int y = WeightTickY(frame, tick);
    painter.drawLine(plot.left(), y, plot.right(), y);
  }
  painter.setPen(QPen(kAxisColor, 0));
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
}

void TrendPlot::PaintTickLabels(QPainter& painter, const Frame& frame) const {
  const QRect& plot = frame.plot;
  const int lineHeight = frame.lineHeight;
  for (int tick = 0; tick < steps_.ticks; ++tick) {
    const int y = WeightTickY(frame, tick);
    painter.drawText(QRect(plot.left() - kGap - frame.labelWidth, y - lineHeight / 2,
                           frame.labelWidth, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, frame.weightLabels[tick]);
  }
  const int half = frame.timeLabelHalf;
  for (int tick = 0; tick < kTimeTicks; ++tick) {
    const int x = TimeTickX(frame, tick);
    const qint64 ms = fromMs_ + (toMs_ - fromMs_) * tick / (kTimeTicks - 1);
    painter.drawText(QRect(x - 2 * half, plot.bottom() + kGap / 2, 4 * half, lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QDateTime::fromMSecsSinceEpoch(ms).toString("hh:mm:ss"));
  }
}

void TrendPlot::PaintUnitTitle(QPainter& painter, const Frame& frame) const {
  const int top = frame.plot.top();
  const int bottom = frame.plot.bottom();
  QFont titleFont = font();
  titleFont.setBold(true);
  painter.save();
  painter.setFont(titleFont);
  painter.translate(kMargin, (top + bottom) / 2);
  painter.rotate(-90);
  painter.drawText(QRect(-(bottom - top) / 2, 0, bottom - top, frame.lineHeight), Qt::AlignCenter,
                   unit_);
  painter.restore();
}

void TrendPlot::PaintLegend(QPainter& painter, const Frame& frame) const {
  const int lineHeight = frame.lineHeight;
  const int legendTop =
      (frame.plot.top() + frame.plot.bottom()) / 2 - int(lines_.size()) * (lineHeight + kGap) / 2;
  for (size_t index = 0; index < lines_.size(); ++index) {
    const TrendLine& line = lines_[index];
    const int y = legendTop + int(index) * (lineHeight + kGap);
    const QRect marker(frame.plot.right() + kGap * 2, y + (lineHeight - kMarkerSize) / 2,
                       kMarkerSize, kMarkerSize);
    painter.fillRect(marker, line.color());
    painter.setPen(QPen(line.color().darker(150), 0));
    painter.drawRect(marker);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(marker.right() + kGap, y, frame.legendWidth, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, line.name());
  }
}

void TrendPlot::PaintLines(QPainter& painter, const Frame& frame) const {
  painter.setClipRect(frame.plot);
  for (const TrendLine& line : lines_) {
    if (line.points().isEmpty()) continue;
    // Bevelled joins: round ones cost a curve at each of up to 600 points.
    painter.setPen(QPen(line.color(), line.width(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPolygonF stretch;
    stretch.reserve(line.count());
    auto draw = [&] {
      if (stretch.size() == 1) painter.drawPoint(stretch.front());
      if (stretch.size() > 1) painter.drawPolyline(stretch);
      stretch.clear();
    };
    for (const QPointF& point : line.points()) {
      if (TrendLine::IsBreak(point)) {
        draw();
        continue;
      }
      stretch << QPointF(XOf(frame, point.x()), YOf(frame, point.y()));
    }
    draw();
  }
}

void TrendPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const std::optional<Frame> frame = FrameForSize(fontMetrics());
  if (!frame) return;
  PaintGridAndAxes(painter, *frame);
  painter.setPen(palette().color(QPalette::WindowText));
  if (labelsShown_) PaintTickLabels(painter, *frame);
  PaintUnitTitle(painter, *frame);
  PaintLegend(painter, *frame);
  PaintLines(painter, *frame);
}

}  // namespace vesmer::ui
