#pragma once

#include <QString>
#include <QWidget>

#include "module/weight_trend.h"
#include "ui/trend_plot.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace vesmer::ui {

// The Live Weight page's trend: gross and net over the last minute or the last ten, from
// the samples of the page's own poll. The record goes on while the view is paused, and can
// be written out as CSV.
class LiveTrend : public QWidget {
  Q_OBJECT

 public:
  enum class Window { kMinute, kTenMinutes };

  explicit LiveTrend(QWidget* parent = nullptr);

  void AddSample(const module::TrendSample& sample);
  // No samples came, or none will for a while (a failed poll, the page left): the next sample
  // starts a new stretch of the lines, which leave the time between empty.
  void MarkOutage() { outage_ = true; }

  void SetWindow(Window window);
  Window window() const { return window_; }
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // Writes the record to `path` whole or not at all; false, with the reason shown beside the
  // buttons, when it could not.
  bool ExportTo(const QString& path);

  const module::TrendBuffer& buffer() const { return buffer_; }
  const TrendLine& grossSeries() const { return *gross_; }
  const TrendLine& netSeries() const { return *net_; }
  QString axisTitle() const { return plot_->unit(); }

 private:
  void ExportClick();
  // Draws the window's samples: at most once a second of sample time, since each drawing
  // costs a repaint of the plot.
  void Redraw();

  module::TrendBuffer buffer_;
  Window window_ = Window::kMinute;
  bool paused_ = false;
  bool outage_ = false;
  platform::Clock::WallTime drawnAt_{};

  TrendPlot* plot_;
  TrendLine* gross_;
  TrendLine* net_;
  QButtonGroup* windowChoice_;
  QPushButton* pause_;
  QPushButton* export_;
  QLabel* exportMessage_;
};

}  // namespace vesmer::ui
