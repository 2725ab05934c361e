#include "ui/comm_trace_model.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <array>

#include "ui/tr.h"

namespace vesmer::ui {
namespace {

constexpr std::array<const char*, CommTraceModel::kColumns> kHeadings{
    QT_TRANSLATE_NOOP("Vesmer", "Time"),    QT_TRANSLATE_NOOP("Vesmer", "Dir"),
    QT_TRANSLATE_NOOP("Vesmer", "Driver"),  "TNS",
    QT_TRANSLATE_NOOP("Vesmer", "Summary"), QT_TRANSLATE_NOOP("Vesmer", "Status"),
    QT_TRANSLATE_NOOP("Vesmer", "Reply"),   QT_TRANSLATE_NOOP("Vesmer", "Bytes")};

const std::string& Field(const dtl::TraceLine& line, int column) {
  switch (column) {
    case CommTraceModel::kTime: return line.time;
    case CommTraceModel::kDirection: return line.direction;
    case CommTraceModel::kDriver: return line.driver;
    case CommTraceModel::kTns: return line.tns;
    case CommTraceModel::kSummary: return line.summary;
    case CommTraceModel::kStatus: return line.status;
    case CommTraceModel::kReply: return line.replyTime;
    default: return line.bytes;
  }
}

// The PCCC packet is what one reads in an encapsulation message: the column shows it and
// leaves the rest, which the tooltip holds, to an ellipsis.
QString Shown(const dtl::TraceLine& line, int column) {
  const std::string& text = Field(line, column);
  const size_t bar = column == CommTraceModel::kBytes ? text.find(" | ") : std::string::npos;
  if (bar == std::string::npos) return QString::fromStdString(text);
  return QChar(0x2026) + QString::fromStdString(text.substr(bar));
}

}  // namespace

CommTraceModel::CommTraceModel(size_t capacity, QObject* parent)
    : QAbstractTableModel(parent), capacity_(std::max<size_t>(capacity, 1)) {}

void CommTraceModel::Append(std::vector<dtl::TraceLine> lines) {
  if (lines.empty()) return;
  if (lines.size() > capacity_) lines.erase(lines.begin(), lines.end() - capacity_);
  const size_t overflow =
      lines_.size() + lines.size() > capacity_ ? lines_.size() + lines.size() - capacity_ : 0;
  if (overflow > 0) {
    beginRemoveRows({}, 0, static_cast<int>(overflow) - 1);
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<ptrdiff_t>(overflow));
    endRemoveRows();
  }
  const int first = static_cast<int>(lines_.size());
  beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
  std::move(lines.begin(), lines.end(), std::back_inserter(lines_));
  endInsertRows();
}

int CommTraceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int CommTraceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant CommTraceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const dtl::TraceLine& line = lines_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return Shown(line, index.column());
    case Qt::ToolTipRole:
      return index.column() == kBytes ? QString::fromStdString(line.bytes) : QVariant();
    case Qt::ForegroundRole: return line.problem ? QBrush(QColor(176, 0, 0)) : QVariant();
    case Qt::TextAlignmentRole:
      return index.column() == kTime || index.column() == kReply
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant();
    default: return {};
  }
}

QVariant CommTraceModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumns) {
    return {};
  }
  return Tr(kHeadings[static_cast<size_t>(section)]);
}

}  // namespace vesmer::ui
