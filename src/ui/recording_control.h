#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "module/recorder.h"

class QLabel;
class QPushButton;

namespace vesmer::ui {

// "Record..." of the Live Weight page: the page's polls go into a recording folder through
// the recorder vesmer-cli watch uses; beside the button, the folder, its size and the time
// recorded so far, or why the recording stopped.
class RecordingControl : public QWidget {
  Q_OBJECT

 public:
  RecordingControl(platform::Clock& clock, const dtl::CommTrace* trace, QWidget* parent = nullptr);

  // False, with the reason shown, when the folder cannot take a recording.
  bool Start(const QString& folder);
  void Stop(const std::string& why);
  void Poll(const module::WeightRecord& record);
  void Failure(const std::string& cause);

  bool recording() const { return recorder_.recording(); }
  const module::Recorder& recorder() const { return recorder_; }

 private:
  void RecordClick();
  void ShowState();

  module::Recorder recorder_;
  QPushButton* button_;
  QLabel* message_;
  QString notices_;
};

}  // namespace vesmer::ui
