#include "ui/recording_control.h"
#include "ui/tr.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vesmer::ui {
namespace {

const char* const kRecordCaption = QT_TRANSLATE_NOOP("Vesmer", "Re&cord...");

QString SizeText(uint64_t bytes) { return QString::fromStdString(module::SizeText(bytes)); }

}  // namespace

RecordingControl::RecordingControl(platform::Clock& clock, const dtl::CommTrace* trace,
                                   QWidget* parent)
    : QWidget(parent), recorder_(clock, trace) {
  button_ = new QPushButton(Tr(kRecordCaption), this);
  button_->setObjectName("Record");
  message_ = new QLabel(this);
  message_->setObjectName("RecordMessage");
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(button_);
  layout->addWidget(message_, 1);
  connect(button_, &QPushButton::clicked, this, &RecordingControl::RecordClick);
}

bool RecordingControl::Start(const QString& folder) {
  module::RecorderSettings settings;
  settings.folder = folder.toStdString();
  const platform::Status started = recorder_.Start(settings);
  notices_.clear();
  for (const std::string& notice : recorder_.notices()) {
    notices_ += "\n" + QString::fromStdString(notice);
  }
  if (!started.ok()) {
    message_->setText(Tr("Not recording: %1").arg(Tr(started.message())));
    button_->setText(Tr(kRecordCaption));
    return false;
  }
  ShowState();
  return true;
}

void RecordingControl::Stop(const std::string& why) {
  if (!recorder_.recording()) return;
  recorder_.Stop(why);
  const module::RecordingSummary summary = recorder_.Summary();
  message_->setText(Tr("Recorded %1 polls, %2 failed, to %3 (%4)")
                        .arg(summary.polls)
                        .arg(summary.failedPolls)
                        .arg(QDir::toNativeSeparators(QString::fromStdString(recorder_.folder())))
                        .arg(SizeText(recorder_.folderBytes())));
  button_->setText(Tr(kRecordCaption));
}

void RecordingControl::Poll(const module::WeightRecord& record) {
  if (!recorder_.recording()) return;
  recorder_.Poll(record);
  ShowState();
}

void RecordingControl::Failure(const std::string& cause) {
  if (!recorder_.recording()) return;
  recorder_.Failure(cause);
  ShowState();
}

void RecordingControl::ShowState() {
  const QString folder = QDir::toNativeSeparators(QString::fromStdString(recorder_.folder()));
  if (!recorder_.recording()) {
    message_->setText(Tr("Recording stopped: %1").arg(Tr(recorder_.failure().message())));
    button_->setText(Tr(kRecordCaption));
    return;
  }
  button_->setText(Tr("Stop Re&cording"));
  message_->setText(Tr("Recording to %1: %2, %3")
                        .arg(folder, SizeText(recorder_.folderBytes()),
                             QString::fromStdString(module::DurationText(recorder_.elapsed()))) +
                    notices_);
}

void RecordingControl::RecordClick() {
  if (recorder_.recording()) {
    Stop("stopped");
    return;
  }
  const QString folder = QFileDialog::getExistingDirectory(this, Tr("Record to folder"));
  if (!folder.isEmpty()) Start(folder);
}

}  // namespace vesmer::ui
