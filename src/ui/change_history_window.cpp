/*
 * Shows the log's changes in a filtered table under a verdict on the log's chain. Reload reads the
 * log, verifies the lines, collects the changes, rebuilds both filter lists and ends in Fill. Fill
 * draws the rows from changes_ and check_ alone, so choosing another filter does not read the log
 * again. The two must come from the same read, because Fill places the broken-chain row by
 * comparing line numbers between them.
 */
#include "ui/change_history_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>
#include <set>

#include "module/captions.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

// The order is that of the cells built in Fill, and kLineColumn and kChangesColumn index into it.
// The texts are only marked for translation here; Tr looks them up when the window is built.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("Vesmer", "Line"),    QT_TRANSLATE_NOOP("Vesmer", "Time (UTC)"),
    QT_TRANSLATE_NOOP("Vesmer", "Kind"),    QT_TRANSLATE_NOOP("Vesmer", "Card"),
    QT_TRANSLATE_NOOP("Vesmer", "Outcome"), QT_TRANSLATE_NOOP("Vesmer", "User"),
    QT_TRANSLATE_NOOP("Vesmer", "Program"), QT_TRANSLATE_NOOP("Vesmer", "Connection"),
    QT_TRANSLATE_NOOP("Vesmer", "Changes")};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
const char* const kAllCards = QT_TRANSLATE_NOOP("Vesmer", "All cards");
const char* const kAllKinds = QT_TRANSLATE_NOOP("Vesmer", "All kinds");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Gives one line for each changed field as "label: from -> to", then one for each weight test
// step, then the cause if there is one. A change with none of these gives an empty string.
QString ChangesText(const module::ChangeEntry& change) {
  QStringList lines;
  for (const module::FieldChange& field : change.changes) {
    lines << Q(field.label + ": " + field.from + " -> " + field.to);
  }
  if (const auto& test = change.weightTest) {
    for (const module::RecordedStep& step : test->steps) {
      platform::Message line = module::RecordedStepText(step, test->unit);
      // The step name is an argument of the message, so it is translated by itself before Tr
      // translates the text around it. This needs args to hold at least one entry.
      line.args[0] = Tr(module::RecordedStepName(step)).toStdString();
      lines << Tr(line);
    }
  }
  if (!change.cause.empty()) lines << Q(change.cause);
  return lines.join("\n");
}

}  // namespace

ChangeHistoryWindow::ChangeHistoryWindow(std::string logPath, QWidget* parent)
    : QWidget(parent, Qt::Window), log_(std::move(logPath)) {
  setWindowTitle(Tr(module::captions::kChangeHistoryWindow));
  setObjectName("ChangeHistoryWindow");
  chain_ = new QLabel;
  chain_->setObjectName("ChainLabel");
  chain_->setWordWrap(true);
  chain_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  counters_ = new QLabel;
  counters_->setObjectName("CountersLabel");
  card_ = new QComboBox;
  card_->setObjectName("CardFilter");
  kind_ = new QComboBox;
  kind_->setObjectName("KindFilter");
  table_ = new QTableWidget(0, kColumnCount);
  table_->setObjectName("HistoryTable");
  QStringList headings;
  for (const char* column : kColumns) headings << Tr(column);
  table_->setHorizontalHeaderLabels(headings);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(true);

  auto* filters = new QHBoxLayout;
  const auto addFilter = [filters](const QString& caption, QComboBox* filter) {
    auto* label = new QLabel(caption);
    label->setBuddy(filter);
    filters->addWidget(label);
    filters->addWidget(filter);
  };
  addFilter(Tr("&Card:"), card_);
  addFilter(Tr("&Kind:"), kind_);
  filters->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chain_);
  layout->addWidget(counters_);
  layout->addLayout(filters);
  layout->addWidget(table_);
  resize(980, 520);

  connect(card_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
  // A window of its own, not a dialog: Esc closes it as it closes the dialogs.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  Reload();
}

void ChangeHistoryWindow::showEvent(QShowEvent* event) {
  // The log may have grown while the window was hidden, so each show reads and verifies it again.
  Reload();
  QWidget::showEvent(event);
}

void ChangeHistoryWindow::Reload() {
  std::vector<module::HistoryLine> lines;
  const platform::Status read = log_.Read(lines);
  check_ = module::VerifyHistory(lines);
  changes_ = module::CollectChanges(lines);
  // A failed read takes the label ahead of the chain verdict, while the table is still filled from
  // whatever lines were handed over.
  if (!read.ok()) {
    chain_->setText(Q(read.text()));
    chain_->setStyleSheet("color: #b00000;");
  } else if (!check_.whole()) {
    chain_->setText(Tr("%1: line %2 breaks the chain: %3. Lines from there on are not "
                       "vouched for.")
                        .arg(Q(log_.path()))
                        .arg(check_.brokenLine)
                        .arg(Tr(check_.problem)));
    chain_->setStyleSheet("color: #b00000; font-weight: bold;");
  } else {
    chain_->setText(Tr("%1: chain whole, %2 lines; head %3")
                        .arg(Q(log_.path()))
                        .arg(check_.lines)
                        .arg(check_.head.empty() ? Tr("none") : Q(check_.head)));
    chain_->setStyleSheet("");
  }
  QStringList counts;
  for (const auto& [serial, counter] : module::CountChanges(changes_)) {
    counts << Tr("card %1: %2 configuration changes, %3 calibrations")
                  .arg(serial)
                  .arg(counter.configurationChanges)
                  .arg(counter.calibrations);
  }
  counters_->setText(counts.join("\n"));
  counters_->setVisible(!counts.isEmpty());

  // The choices are noted before the lists are cleared. A card is known by its text, a kind by its
  // log name in the item data, which is empty for All kinds.
  const QString card = card_->currentText(), kind = kind_->currentData().toString();
  std::set<int32_t> serials;
  std::set<std::string> kinds;
  for (const module::ChangeEntry& change : changes_) {
    if (change.serial) serials.insert(*change.serial);
    kinds.insert(change.kind);
  }
  {
    // Clearing and refilling would emit currentIndexChanged and run Fill on half-built lists; the
    // blockers hold that back until the one call below.
    const QSignalBlocker cardBlock(card_), kindBlock(kind_);
    card_->clear();
    card_->addItem(Tr(kAllCards));
    for (const int32_t serial : serials) card_->addItem(QString::number(serial));
    kind_->clear();
    kind_->addItem(Tr(kAllKinds));
    // Each kind by its name in the log, shown in the operator's language.
    for (const std::string& name : kinds) kind_->addItem(Tr(name), Q(name));
    // The searches give -1 for a choice that is gone from the log, and on the first load when
    // nothing was chosen yet; max turns that into row 0, the unfiltered entry.
    card_->setCurrentIndex(std::max(0, card_->findText(card)));
    kind_->setCurrentIndex(std::max(0, kind_->findData(kind)));
  }
  Fill();
}

void ChangeHistoryWindow::Fill() {
  const QString card = card_->currentText(), kind = kind_->currentData().toString();
  table_->setRowCount(0);
  // Starts as true for a whole chain, so that no broken row is added.
  bool brokenShown = check_.whole();
  const auto addBrokenRow = [this] {
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* line = new QTableWidgetItem(QString::number(check_.brokenLine));
    auto* text = new QTableWidgetItem(Tr("chain broken here: %1").arg(Tr(check_.problem)));
    for (QTableWidgetItem* item : {line, text}) {
      item->setForeground(QColor(0xb0, 0, 0));
      item->setBackground(QColor(0xff, 0xe0, 0xe0));
    }
    table_->setItem(row, kLineColumn, line);
    table_->setItem(row, 1, text);
    table_->setSpan(row, 1, 1, kColumnCount - 1);
    table_->scrollToItem(line);
  };
  for (const module::ChangeEntry& change : changes_) {
    if (!brokenShown && change.line >= check_.brokenLine) {
      addBrokenRow();
      brokenShown = true;
    }
    // A change without a serial number is shown only under All cards.
    if (card != Tr(kAllCards) && (!change.serial || QString::number(*change.serial) != card))
      continue;
    if (!kind.isEmpty() && Q(change.kind) != kind) continue;
    const int row = table_->rowCount();
    table_->insertRow(row);
    const QString what = Tr(change.kind) + (change.step.empty() ? "" : " (" + Tr(change.step) + ")");
    const QStringList cells{
        QString::number(change.line),
        Q(change.time),
        what,
        change.serial ? QString::number(*change.serial) : Tr("unknown"),
        Tr(change.outcome) + (change.OutcomeKnown() && change.resultCode != 0
                                 ? QString(" (%1)").arg(change.resultCode)
                                 : QString()),
        Q(change.user + "@" + change.host),
        Q(change.program),
        Q(change.address + (change.cardVersion.empty() ? "" : ", " + change.cardVersion)),
        ChangesText(change)};
    for (int column = 0; column < cells.size(); ++column) {
      table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Column 4 is the outcome. A weight test sets its colour second, so its green or red replaces
    // the amber of an unknown outcome.
    if (!change.OutcomeKnown()) table_->item(row, 4)->setForeground(QColor(0xb0, 0x60, 0));
    if (change.weightTest) {
      table_->item(row, 4)->setForeground(change.outcome == "PASS" ? QColor(0x1a, 0x7f, 0x1a)
                                                                   : QColor(0xc0, 0, 0));
    }
  }
  if (!brokenShown) addBrokenRow();
  // Columns come first, because the height of a wrapped row depends on the width of its column.
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
}

}  // namespace vesmer::ui
