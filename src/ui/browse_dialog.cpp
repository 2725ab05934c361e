/*
 * Shows a dialog that searches for processors and lets the user pick one. The constructor builds
 * the widgets, fills the interface list and connects the signals; SearchClick then works out a
 * target, runs browse_ and fills the list with the answers. The search is a plain blocking call on
 * the user interface's thread, bounded by the time given to it. Each row carries its address as
 * item data, and ChosenAddress reads it back from the selected row once the dialog is accepted.
 */
#include "ui/browse_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/tr.h"
#include "ui/wait_events.h"

namespace vesmer::ui {
namespace {

// A host answers at once or not at all; a network's processors answer within a second or so.
constexpr std::chrono::milliseconds kBrowseBound{2000};

}  // namespace

// The widgets have the dialog as their parent, which deletes them, so the members are plain
// pointers. Sharing that parent also makes the two radio buttons exclusive: checking one clears
// the other.
BrowseDialog::BrowseDialog(const QString& host, uint16_t port, QWidget* parent)
    : QDialog(parent), port_(port) {
  setObjectName("BrowseDialog");
  setWindowTitle(Tr("Browse for processors"));

  toHost_ = new QRadioButton(Tr("&Host"), this);
  toHost_->setObjectName("BrowseToHost");
  hostEdit_ = new QLineEdit(host, this);
  hostEdit_->setObjectName("BrowseHost");
  toNetwork_ = new QRadioButton(Tr("&Every processor on"), this);
  toNetwork_->setObjectName("BrowseToNetwork");
  interfaceBox_ = new QComboBox(this);
  interfaceBox_->setObjectName("BrowseInterface");
  search_ = new QPushButton(Tr("&Search"), this);
  search_->setObjectName("BrowseSearch");
  // Makes Enter in the host field start a search instead of accepting the dialog.
  search_->setDefault(true);
  search_->setAutoDefault(true);
  answers_ = new QTreeWidget(this);
  answers_->setObjectName("BrowseList");
  answers_->setHeaderLabels({Tr("Address"), Tr("Product"), Tr("Revision")});
  answers_->setRootIsDecorated(false);
  answers_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  message_ = new QLabel(Tr("The processors are asked on UDP port %1.").arg(port), this);
  message_->setObjectName("BrowseMessage");
  message_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  use_ = buttons->addButton(Tr("&Use this processor"), QDialogButtonBox::AcceptRole);
  use_->setObjectName("BrowseUse");
  // Stays off until a row is selected; the itemSelectionChanged handler below switches it.
  use_->setEnabled(false);

  auto* target = new QGridLayout;
  target->addWidget(toHost_, 0, 0);
  target->addWidget(hostEdit_, 0, 1);
  target->addWidget(toNetwork_, 1, 0);
  target->addWidget(interfaceBox_, 1, 1);
  target->addWidget(search_, 0, 2, 2, 1, Qt::AlignVCenter);
  target->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(target);
  layout->addWidget(answers_, 1);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  resize(560, 360);

  toHost_->setChecked(true);
  // The real network search, which SetBrowser can replace. The time limit is bound in here, so a
  // replacement does not receive it.
  browse_ = [](const std::string& to, uint16_t port, bool broadcast) {
    return dtl::BrowseIdentities(to, port, broadcast, kBrowseBound);
  };
  SetInterfaces(dtl::ListBroadcastInterfaces());

  connect(search_, &QPushButton::clicked, this, &BrowseDialog::SearchClick);
  // textEdited and activated come only from the user's own input, so filling the fields from code
  // does not move the choice between host and network.
  connect(hostEdit_, &QLineEdit::textEdited, this, [this] { toHost_->setChecked(true); });
  connect(interfaceBox_, &QComboBox::activated, this, [this] { toNetwork_->setChecked(true); });
  connect(answers_, &QTreeWidget::itemSelectionChanged, this,
          [this] { use_->setEnabled(!answers_->selectedItems().isEmpty()); });
  // A double click does the same as the Use button: both accept the dialog, and the address is
  // read from the selection.
  connect(answers_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void BrowseDialog::SetInterfaces(const std::vector<dtl::BroadcastInterface>& interfaces) {
  interfaceBox_->clear();
  for (const dtl::BroadcastInterface& i : interfaces) {
    // The text shows the interface's own address, while the item's data holds the broadcast
    // address that SearchClick sends to.
    interfaceBox_->addItem(QString::fromStdString(i.name + " (" + i.address + ")"),
                           QString::fromStdString(i.broadcast));
  }
  const bool any = !interfaces.empty();
  toNetwork_->setEnabled(any);
  interfaceBox_->setEnabled(any);
  // This entry has no data, so it yields an empty target and never passes for an address.
  if (!any) interfaceBox_->addItem(Tr("no network to broadcast on"));
}

void BrowseDialog::SearchClick() {
  const bool broadcast = toNetwork_->isChecked();
  const QString target =
      broadcast ? interfaceBox_->currentData().toString() : hostEdit_->text().trimmed();
  // Cleared before the target is checked, so that old answers do not stand beside a new message.
  answers_->clear();
  if (target.isEmpty()) {
    message_->setText(Tr("Type the processor's host name or address first."));
    return;
  }
  message_->setText(Tr("Asking %1 ...").arg(target));
  // Drawn before the wait; input given during it is dropped, never acted on after it.
  WaitEvents waits(*answers_, {});
  waits.Pump();
  const dtl::BrowseResult result = browse_(target.toStdString(), port_, broadcast);
  waits.Pump();
  // A failed search gives an empty list, which skips the loop. That is why the message below tests
  // for failure first: an empty list alone would read as nobody answering.
  const std::vector<dtl::AnsweringDevice> devices =
      result.ok() ? result.value() : std::vector<dtl::AnsweringDevice>();
  for (const dtl::AnsweringDevice& device : devices) {
    const auto revision = QString("%1.%2")
                              .arg(device.identity.revisionMajor)
                              .arg(device.identity.revisionMinor);
    // Giving the tree to the constructor adds the row and hands over its ownership; the next clear
    // deletes it.
    auto* row = new QTreeWidgetItem(answers_, {QString::fromStdString(device.address),
                                               QString::fromStdString(device.identity.productName),
                                               revision});
    row->setData(0, Qt::UserRole, QString::fromStdString(device.address));
  }
  // Done after the rows are in, as the widths come from their contents.
  for (int column = 0; column < answers_->columnCount(); ++column) {
    answers_->resizeColumnToContents(column);
  }
  if (!result.ok()) {
    message_->setText(QString::fromStdString(result.status().text()));
  } else if (devices.empty()) {
    message_->setText(Tr("No processor answered from %1 on port %2.").arg(target).arg(port_));
  } else {
    // The inner text is completed first and then put in front: three devices give "3 processors
    // answered.", one gives "One processor answered."
    message_->setText(Tr("%1 answered. Choose one and press Use.")
                          .arg(devices.size() == 1 ? Tr("One processor")
                                                   : Tr("%1 processors").arg(devices.size())));
    // Selecting the first row also enables Use through the selection signal, so a single answer
    // can be accepted at once. The list is not empty in this branch, so the row exists.
    answers_->setCurrentItem(answers_->topLevelItem(0));
  }
}

QString BrowseDialog::ChosenAddress() const {
  // The list shows one selection at most by default, so the first is the only one. With none the
  // result is an empty string, which the caller has to expect.
  const QList<QTreeWidgetItem*> chosen = answers_->selectedItems();
  return chosen.isEmpty() ? QString() : chosen.front()->data(0, Qt::UserRole).toString();
}

}  // namespace vesmer::ui
