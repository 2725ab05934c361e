#include "ui/comm_trace_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "dtl/trace_file.h"
#include "ui/comm_trace_model.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"
#include "ui/window_placement.h"

namespace vesmer::ui {
namespace {

constexpr const char* kTextFilter = QT_TRANSLATE_NOOP("Vesmer", "Text (*.txt)");
constexpr const char* kCaptureFilter = QT_TRANSLATE_NOOP("Vesmer", "Wireshark capture (*.pcapng)");

// Widths in characters of the fixed-width font, wide enough for what the columns hold.
constexpr int kColumnChars[CommTraceModel::kColumns] = {17, 5, 14, 5, 72, 15, 10, 60};

}  // namespace

CommTraceWindow::CommTraceWindow(const dtl::CommTrace& trace, QString placementFile,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      trace_(trace),
      placementFile_(std::move(placementFile)),
      formatter_(trace),
      model_(new CommTraceModel(trace.capacity(), this)),
      filtered_(new QSortFilterProxyModel(this)),
      filter_(new QLineEdit(this)),
      pause_(new QCheckBox(Tr("Pause"), this)),
      save_(new QPushButton(Tr("Save..."), this)),
      table_(new QTableView(this)),
      count_(new QLabel(this)),
      message_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setWindowTitle(Tr("Communication trace"));
  setObjectName("CommTraceWindow");
  filter_->setObjectName("TraceFilter");
  filter_->setPlaceholderText(Tr("Filter: text in any column, e.g. STS F0 or a TNS"));
  filter_->setClearButtonEnabled(true);
  pause_->setObjectName("TracePause");
  save_->setObjectName("TraceSave");
  count_->setObjectName("TraceCount");
  message_->setObjectName("TraceMessage");
  message_->setWordWrap(true);
  SetUpTable();
  BuildLayout();
  RestorePlacement(*this, placementFile_, "CommTraceWindow", QSize(1200, 560));
  Wire();
  Refresh();
}

void CommTraceWindow::SetUpTable() {
  table_->setObjectName("TraceTable");
  filtered_->setSourceModel(model_);
  filtered_->setFilterKeyColumn(-1);
  filtered_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  table_->setModel(filtered_);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  table_->setFont(fixed);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 4);
  table_->horizontalHeader()->setStretchLastSection(true);
  const int charWidth = QFontMetrics(fixed).horizontalAdvance('0');
  // Room for the column's widest value, and never less than its caption in any language.
  for (int column = 0; column < CommTraceModel::kColumns; ++column) {
    table_->setColumnWidth(column, std::max(kColumnChars[column] * charWidth + 8,
                                            table_->horizontalHeader()->sectionSizeHint(column)));
  }
}

// The filter and its buttons above the table, the count and the last save's outcome below.
void CommTraceWindow::BuildLayout() {
  auto* tools = new QHBoxLayout;
  tools->addWidget(filter_, 1);
  tools->addWidget(pause_);
  tools->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(table_, 1);
  layout->addWidget(count_);
  layout->addWidget(message_);
}

void CommTraceWindow::Wire() {
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    filtered_->setFilterFixedString(text);
    ShowCount();
  });
  connect(pause_, &QCheckBox::toggled, this, [this](bool paused) {
    if (!paused) Refresh();
    ShowCount();
  });
  connect(save_, &QPushButton::clicked, this, &CommTraceWindow::SaveClick);
  connect(timer_, &QTimer::timeout, this, &CommTraceWindow::Refresh);
  timer_->setInterval(kRefreshMs);
}

void CommTraceWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  timer_->start();
}

void CommTraceWindow::closeEvent(QCloseEvent* event) {
  SavePlacement(*this, placementFile_, "CommTraceWindow");
  QWidget::closeEvent(event);
}

void CommTraceWindow::hideEvent(QHideEvent* event) {
  timer_->stop();
  QWidget::hideEvent(event);
}

void CommTraceWindow::Refresh() {
  if (pause_->isChecked()) {
    ShowCount();
    return;
  }
  const std::vector<dtl::TraceEntry> entries = trace_.EntriesAfter(lastSequence_);
  if (entries.empty()) return;
  missed_ += entries.front().sequence - lastSequence_ - 1;
  lastSequence_ = entries.back().sequence;
  std::vector<dtl::TraceLine> lines;
  lines.reserve(entries.size());
  // The driver table may have been built anew since the last rows.
  formatter_.SetDriverNames(trace_.driverNames());
  for (const dtl::TraceEntry& entry : entries) lines.push_back(formatter_.Format(entry));

  // Follow the newest rows only while the view is at the bottom: one scrolled up to read
  // stays where it is.
  QScrollBar* bar = table_->verticalScrollBar();
  const bool atBottom = bar->value() == bar->maximum();
  model_->Append(std::move(lines));
  if (atBottom) table_->scrollToBottom();
  ShowCount();
}

void CommTraceWindow::ShowCount() {
  QString text = Tr("%1 entries").arg(model_->rowCount());
  if (!filter_->text().isEmpty()) text += Tr(", %1 match the filter").arg(filtered_->rowCount());
  if (missed_ > 0) {
    text += Tr("; %1 older ones left the trace before they were shown").arg(missed_);
  }
  text += ".";
  if (pause_->isChecked()) {
    const uint64_t waiting = trace_.LastSequence() - lastSequence_;
    text = Tr("Paused, %1 new entries waiting. ").arg(waiting) + text;
  }
  count_->setText(text);
}

void CommTraceWindow::SaveClick() {
  QString selected;
  QString path = QFileDialog::getSaveFileName(
      this, Tr("Save communication trace"), "vesmer-trace.txt",
      QString("%1;;%2").arg(Tr(kTextFilter), Tr(kCaptureFilter)), &selected);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) {
    path += selected == Tr(kCaptureFilter) ? ".pcapng" : ".txt";
  }
  SaveTo(path);
}

bool CommTraceWindow::SaveTo(const QString& path) {
  const platform::Result<dtl::SavedTrace> result = dtl::WriteTraceFile(path.toStdString(), trace_);
  if (!result.ok()) {
    message_->setText(Tr("Not saved: %1.").arg(QString::fromStdString(result.status().text())));
    message_->setStyleSheet("color: #b00000");
    return false;
  }
  message_->setStyleSheet({});
  QString note = Tr(kSavedTo).arg(path);
  if (result->leftOut > 0) {
    note += Tr(" %1 frames of drivers other than ethernet are not in the capture; save as "
               "text to keep them.")
                .arg(result->leftOut);
  }
  message_->setText(note);
  return true;
}

}  // namespace vesmer::ui
