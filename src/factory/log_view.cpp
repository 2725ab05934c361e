#include "factory/log_view.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "factory/log_dataset.h"
#include "factory/log_table_model.h"
#include "factory/message_reporter.h"

namespace vesmer::factory {

LogView::LogView(LogDataset& log, QTableView* grid, LogNavigator* navigator,
                 MessageReporter& messages, QWidget* owner)
    : QObject(owner),
      log_(log),
      grid_(grid),
      navigator_(navigator),
      messages_(messages),
      owner_(owner),
      model_(new LogTableModel(log, [this](const std::string& error) { Report(error); }, this)) {
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  connect(navigator_, &LogNavigator::Clicked, this, &LogView::Press);
  connect(model_, &LogTableModel::DatasetChanged, this, &LogView::ShowCurrent);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { GridRowChanged(current.row()); });
  Sync();
}

void LogView::Press(LogNavigator::Button which) {
  platform::Status done;
  switch (which) {
    case LogNavigator::kFirst:
      done = log_.First();
      break;
    case LogNavigator::kPrior:
      done = log_.Prior();
      break;
    case LogNavigator::kNext:
      done = log_.Next();
      break;
    case LogNavigator::kLast:
      done = log_.Last();
      break;
    case LogNavigator::kInsert:
      done = log_.Insert();
      break;
    case LogNavigator::kDelete:
      if (log_.CurrentRow() >= 0 &&
          messages_.Confirm(owner_, QCoreApplication::translate("Vesmer", "Delete record?")))
        done = log_.Delete();
      break;
    case LogNavigator::kEdit:
      done = log_.Edit();
      break;
    case LogNavigator::kPost:
      done = log_.Post();
      break;
    case LogNavigator::kCancel:
      log_.Cancel();
      break;
    case LogNavigator::kRefresh:
      done = log_.Refresh();
      break;
  }
  Sync();
  // Typing goes on in the grid, as the button only took the focus to close an open editor.
  grid_->setFocus();
  if (which == LogNavigator::kEdit && log_.state() == LogDataset::State::kEdit) {
    grid_->edit(grid_->currentIndex());
  }
  if (!done.ok()) Report(done.text());
}

void LogView::Sync() {
  model_->Refresh();
  ShowCurrent();
}

void LogView::ShowCurrent() {
  syncing_ = true;
  const int row = log_.CurrentRow();
  if (row >= 0) {
    const int column = std::max(grid_->currentIndex().column(), 0);
    grid_->setCurrentIndex(model_->index(row, column));
    grid_->scrollTo(model_->index(row, column));
  } else {
    grid_->clearSelection();
  }
  syncing_ = false;
  navigator_->UpdateButtons(log_);
}

void LogView::GridRowChanged(int row) {
  if (syncing_ || row < 0 || row == log_.CurrentRow()) return;
  const std::string error = log_.MoveTo(row).text();
  // Finishing an edit may have changed the rows; the model catches up once the view is done.
  QMetaObject::invokeMethod(
      this,
      [this, error] {
        Sync();
        if (!error.empty()) Report(error);
      },
      Qt::QueuedConnection);
}

void LogView::Report(const std::string& error) {
  messages_.ShowMessage(owner_, QString::fromStdString(error));
}

}  // namespace vesmer::factory
