#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <optional>

class QFontMetrics;
class QPainter;

namespace vesmer::ui {

// One line of a trend plot: x in milliseconds since the epoch, y in the axis's unit.
class TrendLine {
 public:
  TrendLine(QString name, QColor color, qreal width)
      : name_(std::move(name)), color_(color), width_(width) {}

  const QString& name() const { return name_; }
  QColor color() const { return color_; }
  qreal width() const { return width_; }
  // A point whose y is not a number ends one stretch of the line; the next point starts another.
  static QPointF Break(qreal x);
  static bool IsBreak(const QPointF& point);
  const QList<QPointF>& points() const { return points_; }
  qsizetype count() const { return points_.size(); }
  void replace(QList<QPointF> points) { points_ = std::move(points); }

 private:
  QString name_;
  QColor color_;
  qreal width_;
  QList<QPointF> points_;
};

// The steps of a value axis: round numbers (1, 2 or 5 times a power of ten) that take in
// `low` to `high` in about `ticks` steps.
struct AxisSteps {
  double low = 0;
  double high = 1;
  int ticks = 2;
};
AxisSteps RoundAxisSteps(double low, double high, int ticks = 5);

// Lines over time with a weight axis, a time axis and a legend, painted directly: a trend
// redrawn every second costs one plain repaint of this widget and nothing else.
class TrendPlot : public QWidget {
  Q_OBJECT

 public:
  explicit TrendPlot(QWidget* parent = nullptr);

  // The lines are drawn in the order given, later ones on top; the line stays where it is
  // for as long as the plot lives.
  TrendLine& AddLine(const QString& name, QColor color, qreal width);
  // Sets the time span in milliseconds since the epoch and the weight range to show; the
  // axis labels appear with the first call.
  void SetRanges(qint64 fromMs, qint64 toMs, double low, double high);
  void SetUnit(const QString& unit);
  const QString& unit() const { return unit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the parts go at the widget's present size and font.
  struct Frame {
    QRect plot;
    int lineHeight = 0;
    int labelWidth = 0;
    int legendWidth = 0;
    int timeLabelHalf = 0;
    QStringList weightLabels;
    double stepValue = 0;
  };
  // None when the widget is too small to hold a plot.
  std::optional<Frame> FrameForSize(const QFontMetrics& metrics) const;
  double XOf(const Frame& frame, double ms) const;
  double YOf(const Frame& frame, double value) const;
  int WeightTickY(const Frame& frame, int tick) const;
  static int TimeTickX(const Frame& frame, int tick);
  void PaintGridAndAxes(QPainter& painter, const Frame& frame) const;
  void PaintTickLabels(QPainter& painter, const Frame& frame) const;
  void PaintUnitTitle(QPainter& painter, const Frame& frame) const;
  void PaintLegend(QPainter& painter, const Frame& frame) const;
  void PaintLines(QPainter& painter, const Frame& frame) const;

  std::deque<TrendLine> lines_;
  QString unit_;
  qint64 fromMs_ = 0;
  qint64 toMs_ = 1;
  AxisSteps steps_{-1, 1, 5};
  bool labelsShown_ = false;
};

}  // namespace vesmer::ui
