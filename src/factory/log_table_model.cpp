#include "factory/log_table_model.h"

namespace vesmer::factory {

LogTableModel::LogTableModel(LogDataset& log, std::function<void(const std::string&)> report,
                             QObject* parent)
    : QAbstractTableModel(parent), log_(log), report_(std::move(report)), shownRows_(log.RowCount()) {}

int LogTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int LogTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLogFieldCount;
}

QVariant LogTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const LogField& field = kLogFields[static_cast<size_t>(index.column())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return QString::fromStdString(log_.Text(index.row(), index.column()));
  }
  if (role == Qt::TextAlignmentRole) {
    return static_cast<int>((IsNumberField(field) ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
  }
  return {};
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    if (section < 0 || section >= kLogFieldCount) return {};
    return QString::fromLatin1(kLogFields[static_cast<size_t>(section)].name.data(),
                               static_cast<qsizetype>(kLogFields[static_cast<size_t>(section)].name.size()));
  }
  // The row being inserted or edited is marked as a data-aware grid does.
  if (section == log_.CurrentRow() && log_.state() == LogDataset::State::kInsert) return "*";
  if (section == log_.CurrentRow() && log_.state() == LogDataset::State::kEdit) return "I";
  return section == log_.CurrentRow() ? QString::fromUtf8("\u25B6") : QString();
}

Qt::ItemFlags LogTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool LogTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  platform::Status set = log_.MoveTo(index.row());
  if (set.ok()) set = log_.SetField(index.column(), value.toString().toStdString());
  const std::string error = set.text();
  // The view is still closing its editor and may open the next one: it learns of the change
  // once that is done.
  QMetaObject::invokeMethod(
      this,
      [this, error] {
        Refresh();
        Q_EMIT DatasetChanged();
        if (!error.empty()) report_(error);
      },
      Qt::QueuedConnection);
  return error.empty();
}

void LogTableModel::Refresh() {
  if (log_.RowCount() != shownRows_) {
    beginResetModel();
    shownRows_ = log_.RowCount();
    endResetModel();
    return;
  }
  if (shownRows_ == 0) return;
  // A post rereads the file: any row may show other texts now.
  Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kLogFieldCount - 1));
  Q_EMIT headerDataChanged(Qt::Vertical, 0, shownRows_ - 1);
}

}  // namespace vesmer::factory
