/*
 * Lists the driver sections of an ini file beside a form for the chosen one, and keeps edits in
 * memory until Apply writes them out. Choosing another row, adding a driver and applying all go
 * through CommitForm first, which puts the form into file_ or stays on it when the values are
 * refused. Two optionals carry the state: shown_ is what the form is compared with to find
 * changes, and editing_ is the section's index in file_, empty for a new driver. While code rather
 * than the operator changes the widgets, filling_ is raised so that their signals start neither
 * the checks nor a change of selection.
 */
#include "ui/drivers_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "drivers/driver_setup.h"
#include "dtl/enip_codec.h"
#include "dtl/serial_line.h"
#include "settings/config_location.h"
#include "ui/browse_dialog.h"
#include "ui/field_help.h"
#include "ui/tr.h"
#include "ui/wait_events.h"

namespace vesmer::ui {
namespace {

using module::DriverDraft;
using module::DriverKind;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString KindName(DriverKind kind) { return kind == DriverKind::kEthernet ? "EtherNet/IP" : "DF1"; }

// The input must be a QLineEdit or a QComboBox: whatever fails the first cast is taken for a combo
// box without a further check.
QString FieldText(const QWidget* input) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(input)) return edit->text();
  return static_cast<const QComboBox*>(input)->currentText();
}

void SetFieldText(QWidget* input, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(input)) {
    edit->setText(text);
    return;
  }
  auto* box = static_cast<QComboBox*>(input);
  // A value of the file that is none of the choices is shown as it is, and its fault with it.
  const int at = box->findText(text, Qt::MatchFixedString);
  // MatchFixedString ignores case, so "EVEN" in the file selects the choice "even" and the form
  // then reads back "even".
  if (at >= 0) {
    box->setCurrentIndex(at);
  } else if (box->isEditable()) {
    box->setEditText(text);
  } else {
    box->addItem(text);
    box->setCurrentIndex(box->count() - 1);
  }
}

// What the list shows of a section: its name, its kind and where it leads, or its fault.
QString ListText(const settings::IniSection& section) {
  const QString name = Text(section.name);
  if (const platform::Status problem = drivers::SectionProblem(section); !problem.ok()) {
    return name + "  -  " + Text(problem.text());
  }
  const DriverDraft draft = module::DraftOf(section);
  if (draft.kind == DriverKind::kEthernet) {
    return name + "  -  EtherNet/IP " + Text(draft.Value("host")) + ":" + Text(draft.Value("port"));
  }
  return name + "  -  DF1 " + Text(draft.Value("device"));
}

void MarkAsProblem(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
  label->setPalette(palette);
}

// Turns the form's draft into the section shape the checker takes, with the type key ahead of the
// values, so that a driver can be tested without being put into the file.
settings::IniSection SectionOf(const DriverDraft& draft) {
  settings::IniSection section{draft.name, {{drivers::kDriverTypeKey, std::string(TypeWord(draft.kind))}}};
  for (const auto& [key, value] : draft.values) section.keys.emplace_back(key, value);
  return section;
}

// The remote unit wins over the integer file when both are set. With RemoteUnit 0, USEN7 1,
// N7FILENUM 7 and N7OFFSET 20 the text ends in "N7:20".
QString FramesText(const settings::ConnectionSettings& s) {
  if (s.RemoteUnit != 0) return Tr("remote frames");
  if (s.USEN7 != 0) return Tr("integer-file frames at N%1:%2").arg(s.N7FILENUM).arg(s.N7OFFSET);
  return Tr("module-file frames");
}

}  // namespace

DriversDialog::DriversDialog(PageContext& context, const std::string& path, Applier applier,
                             QWidget* parent)
    : QDialog(parent), context_(context), file_(path), apply_(std::move(applier)) {
  setObjectName("DriversDialog");
  setWindowTitle(Tr("Drivers"));
  listSerial_ = [] { return dtl::ListSerialDevices(); };
  // The settings are read when a test runs, not here, so a station or slot changed while the
  // dialog exists is used by the next test.
  check_ = [this](const settings::IniSection& section, const module::CheckListener& listener) {
    return module::CheckDriverSection(section, context_.state.settings(), context_.timers.clock(),
                                      listener);
  };
  askUnapplied_ = [this] {
    const auto answer = QMessageBox::question(
        this, windowTitle(), Tr("The drivers were changed. Apply the changes?"),
        QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Apply);
    // Whatever is neither Apply nor Discard counts as Cancel, so dismissing the question with
    // Escape keeps the dialog open and the changes in it.
    return answer == QMessageBox::Apply     ? Unapplied::kApply
           : answer == QMessageBox::Discard ? Unapplied::kDiscard
                                            : Unapplied::kCancel;
  };
  runBrowse_ = [](BrowseDialog& dialog) { dialog.exec(); };

  BuildLayout();
  ApplyFieldHelp(*this, "DriversDialog");
  // Runs the lister for the first time. The device box it fills exists only after BuildLayout, and
  // AddDriver takes its first suggestion from the devices found here.
  SetSerialLister(listSerial_);
  FillList();
  if (!file_.sections().empty()) {
    // Going from no row to row 0 emits currentRowChanged, and SelectionChanged then loads the
    // form; FillList alone selects nothing while editing_ is empty.
    list_->setCurrentRow(0);
  } else {
    ShowForm(false);
  }
  if (!file_.readable()) {
    Tell(Tr("%1 cannot be read; nothing can be saved to it.").arg(Text(file_.path())));
  }
}

void DriversDialog::BuildLayout() {
  list_ = new QListWidget(this);
  list_->setObjectName("DriverList");
  list_->setMinimumWidth(260);
  addEthernet_ = new QPushButton(Tr("Add &EtherNet/IP"), this);
  addEthernet_->setObjectName("AddEthernet");
  addDf1_ = new QPushButton(Tr("Add &DF1"), this);
  addDf1_->setObjectName("AddDf1");
  remove_ = new QPushButton(Tr("&Remove"), this);
  remove_->setObjectName("RemoveDriver");
  // In a QDialog push buttons are auto-default unless told otherwise, and Enter pressed in a field
  // could then add or remove a driver.
  for (QPushButton* button : {addEthernet_, addDf1_, remove_}) button->setAutoDefault(false);

  // The builders run before the connections below because they create test_, browse_, name_,
  // applyButton_ and close_. The list and its buttons are made even earlier, since ListColumn lays
  // them out.
  NewDriverForm();
  QVBoxLayout* left = ListColumn();

  auto* panes = new QHBoxLayout;
  panes->addLayout(left);
  panes->addWidget(form_, 1);

  QDialogButtonBox* buttons = NewDialogButtons();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  resize(820, 520);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { SelectionChanged(); });
  connect(addEthernet_, &QPushButton::clicked, this, &DriversDialog::AddEthernetClick);
  connect(addDf1_, &QPushButton::clicked, this, &DriversDialog::AddDf1Click);
  connect(remove_, &QPushButton::clicked, this, &DriversDialog::RemoveClick);
  connect(test_, &QPushButton::clicked, this, &DriversDialog::TestClick);
  connect(browse_, &QPushButton::clicked, this, &DriversDialog::BrowseClick);
  connect(applyButton_, &QPushButton::clicked, this, &DriversDialog::ApplyClick);
  // Close goes through reject, as Escape and the window's close button do, so each of them ends in
  // done and its question about unapplied changes.
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(name_, &QLineEdit::textChanged, this, &DriversDialog::CheckForm);
}

// The chosen driver's name, its kind's own fields, and Test with what it found.
void DriversDialog::NewDriverForm() {
  form_ = new QGroupBox(this);
  formTitle_ = new QLabel(form_);
  formTitle_->setObjectName("DriverFormTitle");
  QFont bold = formTitle_->font();
  bold.setBold(true);
  formTitle_->setFont(bold);
  name_ = new QLineEdit(form_);
  name_->setObjectName("DriverName");
  nameProblem_ = new QLabel(form_);
  nameProblem_->setObjectName("DriverNameProblem");
  MarkAsProblem(nameProblem_);
  kinds_ = new QStackedWidget(form_);
  // Maximum keeps the pages from growing beyond their size hint, which leaves spare height to the
  // test lines.
  kinds_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // The order of the pages is fixed: index 0 is EtherNet/IP and 1 is DF1, as ShowDraft selects
  // them.
  kinds_->addWidget(BuildEthernetForm());
  kinds_->addWidget(BuildDf1Form());
  test_ = new QPushButton(Tr("&Test"), form_);
  test_->setObjectName("TestDriver");
  test_->setAutoDefault(false);
  testLines_ = new QListWidget(form_);
  testLines_->setObjectName("TestLines");
  testLines_->setMinimumHeight(120);
  testLines_->setWordWrap(true);

  auto* nameRow = new QFormLayout;
  nameRow->addRow(Tr("&Name"), name_);
  nameRow->addRow("", nameProblem_);
  // Both pages must already be in kinds_, as their label columns are measured together with this
  // one.
  AlignFormLabels(*nameRow);
  auto* testRow = new QHBoxLayout;
  testRow->addWidget(test_);
  testRow->addStretch(1);
  auto* formLayout = new QVBoxLayout(form_);
  formLayout->addWidget(formTitle_);
  formLayout->addLayout(nameRow);
  formLayout->addWidget(kinds_);
  formLayout->addLayout(testRow);
  formLayout->addWidget(testLines_, 1);
}

// The name's form and the kinds' forms line up as one.
void DriversDialog::AlignFormLabels(QFormLayout& nameRow) {
  int labelWidth = 0;
  std::vector<QWidget*> labels;
  for (QFormLayout* form : {&nameRow, static_cast<QFormLayout*>(kinds_->widget(0)->layout()),
                            static_cast<QFormLayout*>(kinds_->widget(1)->layout())}) {
    for (int row = 0; row < form->rowCount(); ++row) {
      // Rows added with an empty label text have no label widget, so the item can be null; these
      // are the rows of the problem labels.
      if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole); item && item->widget()) {
        labels.push_back(item->widget());
        labelWidth = std::max(labelWidth, item->widget()->sizeHint().width());
      }
    }
  }
  for (QWidget* label : labels) label->setMinimumWidth(labelWidth);
}

// The file, its drivers and the buttons that add and remove them.
QVBoxLayout* DriversDialog::ListColumn() {
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(addEthernet_);
  listButtons->addWidget(addDf1_);
  listButtons->addWidget(remove_);
  auto* left = new QVBoxLayout;
  auto* fileLabel = new QLabel(Text(file_.path()), this);
  fileLabel->setObjectName("DriversFilePath");
  left->addWidget(fileLabel);
  left->addWidget(list_, 1);
  fileProblem_ = new QLabel(this);
  fileProblem_->setObjectName("DriversFileProblem");
  fileProblem_->setWordWrap(true);
  MarkAsProblem(fileProblem_);
  left->addWidget(fileProblem_);
  left->addLayout(listButtons);
  return left;
}

QDialogButtonBox* DriversDialog::NewDialogButtons() {
  message_ = new QLabel(this);
  message_->setObjectName("DriversMessage");
  message_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(this);
  applyButton_ = buttons->addButton(Tr("&Apply"), QDialogButtonBox::ApplyRole);
  applyButton_->setObjectName("ApplyDrivers");
  close_ = buttons->addButton(QDialogButtonBox::Close);
  close_->setObjectName("CloseDrivers");
  return buttons;
}

// Registers the input in the list building_ points to, so the form's builder must set building_
// first. The input needs its parent by then, because the problem label is created under the same
// one. From here on each change of its text runs CheckForm.
QLabel* DriversDialog::AddField(const std::string& key, QWidget* input) {
  auto* problem = new QLabel(input->parentWidget());
  problem->setObjectName(Text("Problem_" + key));
  MarkAsProblem(problem);
  building_->push_back({key, input, problem});
  if (auto* edit = qobject_cast<QLineEdit*>(input)) {
    connect(edit, &QLineEdit::textChanged, this, &DriversDialog::CheckForm);
  } else {
    connect(static_cast<QComboBox*>(input), &QComboBox::currentTextChanged, this,
            &DriversDialog::CheckForm);
  }
  return problem;
}

QWidget* DriversDialog::BuildEthernetForm() {
  // Made without a parent; the stacked widget takes ownership when the page is added to it.
  auto* page = new QWidget;
  building_ = &ethernetFields_;
  host_ = new QLineEdit(page);
  host_->setObjectName("HostEdit");
  host_->setPlaceholderText(Tr("address or host name of the processor"));
  browse_ = new QPushButton(Tr("&Browse..."), page);
  browse_->setObjectName("BrowseButton");
  port_ = new QLineEdit(page);
  port_->setObjectName("PortEdit");
  port_->setMaximumWidth(100);
  QLabel* host = AddField("host", host_);
  QLabel* port = AddField("port", port_);
  auto* hostRow = new QHBoxLayout;
  hostRow->addWidget(host_, 1);
  hostRow->addWidget(browse_);
  auto* layout = new QFormLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* hostLabel = new QLabel(Tr("&Host"), page);
  // A row whose field is a layout gets no buddy by itself, and without one the Host shortcut would
  // not move the focus to the input.
  hostLabel->setBuddy(host_);
  layout->addRow(hostLabel, hostRow);
  layout->addRow("", host);
  layout->addRow(Tr("&Port"), port_);
  layout->addRow("", port);
  return page;
}

QWidget* DriversDialog::BuildDf1Form() {
  auto* page = new QWidget;
  building_ = &df1Fields_;
  device_ = new QComboBox(page);
  device_->setObjectName("DeviceBox");
  device_->setEditable(true);
  // Typed paths stay out of the drop-down, which keeps holding just the devices the lister found.
  device_->setInsertPolicy(QComboBox::NoInsert);
  device_->setMinimumContentsLength(28);
  deviceNode_ = new QLabel(page);
  deviceNode_->setObjectName("DeviceNode");
  baud_ = new QComboBox(page);
  baud_->setObjectName("BaudBox");
  baud_->setEditable(true);
  // The boxes get their choices before AddField connects them. Filling them later would run
  // CheckForm while the dialog is still being built and applyButton_ is not yet set.
  for (int rate : dtl::SupportedBauds()) baud_->addItem(QString::number(rate));
  parity_ = new QComboBox(page);
  parity_->setObjectName("ParityBox");
  parity_->addItems({"none", "even", "odd"});
  checksum_ = new QComboBox(page);
  checksum_->setObjectName("ChecksumBox");
  checksum_->addItems({"crc", "bcc"});
  source_ = new QLineEdit(page);
  source_->setObjectName("SourceEdit");
  source_->setMaximumWidth(100);
  QLabel* device = AddField("device", device_);
  QLabel* baud = AddField("baud", baud_);
  QLabel* parity = AddField("parity", parity_);
  QLabel* checksum = AddField("checksum", checksum_);
  QLabel* source = AddField("source", source_);
  connect(device_, &QComboBox::currentTextChanged, this, &DriversDialog::UpdateDeviceNode);
  auto* layout = new QFormLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addRow(Tr("Serial &device"), device_);
  layout->addRow("", deviceNode_);
  layout->addRow("", device);
  layout->addRow(Tr("&Baud"), baud_);
  layout->addRow("", baud);
  layout->addRow(Tr("Pa&rity"), parity_);
  layout->addRow("", parity);
  layout->addRow(Tr("&Checksum"), checksum_);
  layout->addRow("", checksum);
  layout->addRow(Tr("&Source node"), source_);
  layout->addRow("", source);
  return page;
}

// Replaces the lister, runs it at once and refills the device box while keeping the text that
// stood in it.
void DriversDialog::SetSerialLister(SerialLister lister) {
  listSerial_ = std::move(lister);
  // Set before the box is touched: UpdateDeviceNode is not held back by filling_ and reads
  // devices_ on each change of the text.
  devices_ = listSerial_();
  const QString shown = device_->currentText();
  // The old value is kept and put back, not simply cleared, so a call made while an outer method
  // is filling does not lift that method's guard.
  const bool wasFilling = std::exchange(filling_, true);
  device_->clear();
  for (const dtl::SerialDevice& device : devices_) {
    device_->addItem(Text(device.path), Text(device.node));
  }
  // Adding the first item to an empty box makes it current, which would silently change the
  // driver's device to the first one found.
  device_->setEditText(shown);
  filling_ = wasFilling;
  UpdateDeviceNode();
}

void DriversDialog::UpdateDeviceNode() {
  const QString path = device_->currentText().trimmed();
  for (const dtl::SerialDevice& device : devices_) {
    // The note appears only where the path is another name for the node. A device listed under its
    // node itself needs none, and the text falls through to the one below.
    if (Text(device.path) == path && device.path != device.node) {
      deviceNode_->setText(Tr("the adapter now at %1").arg(Text(device.node)));
      deviceNode_->setVisible(true);
      return;
    }
  }
  deviceNode_->setText(devices_.empty() ? Tr("no serial device found on this computer")
                                        : QString());
  deviceNode_->setVisible(!deviceNode_->text().isEmpty());
}

// Rebuilds the list from file_ without loading the form. A set editing_ must already be a valid
// index into the current sections, as its row is selected again here.
void DriversDialog::FillList() {
  const bool wasFilling = std::exchange(filling_, true);
  list_->clear();
  for (const settings::IniSection& section : file_.sections()) list_->addItem(ListText(section));
  fileProblem_->setText(Text(file_.Check().text()));
  fileProblem_->setVisible(!fileProblem_->text().isEmpty());
  if (editing_) list_->setCurrentRow(static_cast<int>(*editing_));
  filling_ = wasFilling;
  // A new driver that is not yet in the file can be removed too, so this goes by shown_ and not by
  // editing_.
  remove_->setEnabled(shown_.has_value());
}

void DriversDialog::SelectionChanged() {
  if (filling_) return;
  const int row = list_->currentRow();
  // Row -1 means that nothing is selected. The row already in the form is not loaded again, which
  // would throw away what was typed.
  if (row < 0 || (editing_ && static_cast<size_t>(row) == *editing_)) return;
  // The form's changes go into the file in memory first; faulty ones keep the form where it is.
  // Putting them leaves every section at its place, so the row chosen stays the same.
  if (shown_ && !CommitForm()) {
    const bool wasFilling = std::exchange(filling_, true);
    // Puts the selection back on the driver still in the form, or on none when that driver is new
    // and has no row yet.
    list_->setCurrentRow(editing_ ? static_cast<int>(*editing_) : -1);
    filling_ = wasFilling;
    return;
  }
  const size_t index = static_cast<size_t>(row);
  // The list could name a row the file does not have; the form then stays as it is.
  if (index >= file_.sections().size()) return;
  ShowDraft(module::DraftOf(file_.sections()[index]), index);
  const bool wasFilling = std::exchange(filling_, true);
  // CommitForm may have rebuilt the list and selected the driver it put, so the row that was
  // chosen is selected once more.
  list_->setCurrentRow(row);
  filling_ = wasFilling;
}

void DriversDialog::AddDriver(DriverKind kind) {
  // The form is about to be overwritten, so its changes are put first; if they are refused, no
  // driver is added and the message tells why.
  if (shown_ && !CommitForm()) return;
  const QString base = kind == DriverKind::kEthernet ? "ethernet" : "df1";
  std::string name;
  // The empty name forces the first round, then the number rises until no section has the name.
  // With "df1 1" and "df1 2" in the file the third round gives "df1 3".
  for (int n = 1; name.empty() || file_.Find(name); ++n) {
    name = (base + " " + QString::number(n)).toStdString();
  }
  DriverDraft draft = module::NewDraft(kind, name);
  if (kind == DriverKind::kDf1 && !devices_.empty()) draft.Set("device", devices_.front().path);
  ShowDraft(draft, std::nullopt);
  // A new driver counts as changed until it is put: nothing of the file stands behind its form.
  shown_ = module::DriverDraft{};
  FillList();
  list_->clearSelection();
  (kind == DriverKind::kEthernet ? static_cast<QWidget*>(host_) : device_)->setFocus();
  // ShowDraft checked the form against the very draft it had just shown and found no change; this
  // second check compares it with the empty draft, so Apply can be enabled.
  CheckForm();
}

// Sets the state and all inputs under the guard and checks once at the end. Otherwise each input
// would be checked while the others still held the previous driver's values.
void DriversDialog::ShowDraft(const DriverDraft& draft, std::optional<size_t> editing) {
  const bool wasFilling = std::exchange(filling_, true);
  editing_ = editing;
  kind_ = draft.kind;
  shown_ = draft;
  name_->setText(Text(draft.name));
  kinds_->setCurrentIndex(draft.kind == DriverKind::kEthernet ? 0 : 1);
  for (Field& field : draft.kind == DriverKind::kEthernet ? ethernetFields_ : df1Fields_) {
    SetFieldText(field.input, Text(draft.Value(field.key)));
  }
  formTitle_->setText(editing ? Tr("%1 driver").arg(KindName(draft.kind))
                              : Tr("New %1 driver").arg(KindName(draft.kind)));
  // Results of the previous driver's test say nothing about this one.
  testLines_->clear();
  filling_ = wasFilling;
  ShowForm(true);
  UpdateDeviceNode();
  CheckForm();
  remove_->setEnabled(true);
}

void DriversDialog::ShowForm(bool shown) {
  form_->setEnabled(shown);
  if (!shown) {
    formTitle_->setText(Tr("No driver chosen: add one, or choose one from the list"));
    // Cleared before CheckForm below, which then finds no problems and lets Apply depend on the
    // changes in file_ alone.
    shown_.reset();
    editing_.reset();
    remove_->setEnabled(false);
  }
  CheckForm();
}

DriverDraft DriversDialog::FormDraft() const {
  DriverDraft draft{name_->text().toStdString(), kind_, {}};
  // Only the fields of the shown kind are read, so text left over on the other page never gets
  // into the draft.
  for (const Field& field : kind_ == DriverKind::kEthernet ? ethernetFields_ : df1Fields_) {
    draft.Set(field.key, FieldText(field.input).toStdString());
  }
  return draft;
}

// Without a form there is nothing to compare and the answer is false, so CommitForm succeeds at
// once.
bool DriversDialog::FormChanged() const { return shown_ && FormDraft() != *shown_; }

void DriversDialog::CheckForm() {
  // The method that raised the guard runs the check itself, or leaves it to its caller, when its
  // changes are complete.
  if (filling_) return;
  std::vector<module::DraftProblem> problems;
  if (shown_) problems = file_.Problems(FormDraft(), editing_);
  const auto problemOf = [&](const std::string& key) {
    // Where a field has several problems, the first one found is shown.
    for (const module::DraftProblem& p : problems) {
      if (p.key == key) return Text(p.text);
    }
    return QString();
  };
  // A label without a fault takes no room, so the fields stay together.
  const auto show = [](QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
  };
  show(nameProblem_, problemOf(module::DriversFile::kNameKey));
  // Both kinds are gone through, so a problem shown earlier on the hidden page is cleared as well.
  for (std::vector<Field>* fields : {&ethernetFields_, &df1Fields_}) {
    for (Field& field : *fields) show(field.problem, problemOf(field.key));
  }
  // A fault in the form blocks saving altogether. Without one, a change in file_ is enough, so a
  // removal can be applied though the form itself is untouched.
  applyButton_->setEnabled(problems.empty() && (FormChanged() || file_.Modified()));
}

bool DriversDialog::CommitForm() {
  if (!FormChanged()) return true;
  const DriverDraft draft = FormDraft();
  if (const platform::Status refused = file_.Put(editing_, draft); !refused.ok()) {
    Tell(Tr("Not taken: %1").arg(Text(refused.text())));
    CheckForm();
    return false;
  }
  // Found by name because a new driver has an index only after Put, and a renamed one is known by
  // its new name.
  editing_ = file_.Find(draft.name);
  // Taken back from the file, so that later comparisons are with what the file really holds, not
  // with what was typed.
  shown_ = editing_ ? module::DraftOf(file_.sections()[*editing_]) : draft;
  FillList();
  CheckForm();
  return true;
}

void DriversDialog::RemoveClick() {
  if (editing_) {
    // Copied, because the message needs the name after the section is gone.
    const std::string name = file_.sections()[*editing_].name;
    file_.Remove(*editing_);
    Tell(Tr("%1 removed; Apply takes it out of drivers.ini.").arg(Text(name)));
  } else {
    Tell(Tr("The new driver is dropped."));
  }
  // Must happen before a row is selected. With section 0 removed the next one moves to row 0, and
  // an editing_ still at 0 would make SelectionChanged take it for the one already shown; a
  // leftover shown_ would have the removed driver's form put back.
  editing_.reset();
  shown_.reset();
  FillList();
  if (!file_.sections().empty()) {
    list_->setCurrentRow(0);
  } else {
    ShowForm(false);
  }
}

// Tests the form as it stands, without putting it into the file or asking for faults first.
// Station, slot and kind of frames come from the current connection settings, not from the driver.
void DriversDialog::TestClick() {
  if (!shown_) return;
  const DriverDraft draft = FormDraft();
  const settings::ConnectionSettings& s = context_.state.settings();
  testLines_->clear();
  testLines_->addItem(Tr("Testing %1 with station %2, slot %3, %4 (as on Comm Setup)")
                          .arg(Text(draft.name))
                          .arg(s.Station)
                          .arg(s.Slot)
                          .arg(FramesText(s)));
  // The window is drawn while the checks wait; input given meanwhile is dropped, never acted
  // on after them.
  WaitEvents waits(*testLines_, {});
  // Draws the heading before the first check, which may keep the thread waiting.
  waits.Pump();
  const module::DriverChecks checks = check_(
      SectionOf(draft), [this, &waits](const module::CheckLine& line, const module::DriverChecks&) {
        auto* item = new QListWidgetItem((line.ok ? "ok      " : "FAIL   ") + Tr(line.message));
        item->setForeground(line.ok ? QColor(0x00, 0x70, 0x00) : QColor(0xB0, 0x00, 0x00));
        testLines_->addItem(item);
        testLines_->scrollToItem(item);
        // Shows each line as soon as its check is done instead of all of them at the end.
        waits.Pump();
      });
  waits.Pump();
  testLines_->addItem(checks.cardAnswered ? Tr("The card answers through this driver.")
                                          : Tr("The card was not reached through this driver."));
}

void DriversDialog::BrowseClick() {
  const std::string& typedPort = FormDraft().Value("port");
  const uint16_t port = module::CheckFieldValue(DriverKind::kEthernet, "port", typedPort).ok()
                            ? static_cast<uint16_t>(std::stoi(typedPort))
                            : dtl::enip::kDefaultPort;
  BrowseDialog dialog(host_->text().trimmed(), port, this);
  // The outcome is read from the dialog afterwards, so a replaced runner has to accept it for an
  // address to be taken. Only the host changes, and setting it runs CheckForm through textChanged.
  runBrowse_(dialog);
  if (dialog.result() == QDialog::Accepted && !dialog.ChosenAddress().isEmpty()) {
    host_->setText(dialog.ChosenAddress());
  }
}

bool DriversDialog::ApplyClick() {
  // Puts, saves, sets up and reads back, in this order. A refusal or a failed save ends it early
  // with false, and the changes stay in memory for another try.
  if (!CommitForm()) return false;
  if (const platform::Status saved = file_.Save(); !saved.ok()) {
    Tell(Text(saved.text()));
    QMessageBox::critical(this, QApplication::applicationName(), Text(saved.text()));
    return false;
  }
  QString told = Tr("Saved to %1.").arg(Text(file_.path()));
  if (apply_) {
    // Called before the file is loaded again, while file_ still knows how the sections were
    // renamed since the last load.
    const std::string note = apply_(file_);
    told += " " + Tr("The drivers are set up again and the link reopened.");
    if (!note.empty()) told += " " + Text(note);
  } else {
    told += " " + Tr("Vesmer sets its drivers up from it when it next starts.");
  }
  // Reading back what was saved starts the next round of renames afresh.
  const std::optional<std::string> name =
      editing_ ? std::optional<std::string>(file_.sections()[*editing_].name) : std::nullopt;
  file_.Load();
  // The section is looked up by name after loading instead of trusting the old index.
  editing_ = name ? file_.Find(*name) : std::nullopt;
  FillList();
  if (editing_) {
    ShowDraft(module::DraftOf(file_.sections()[*editing_]), editing_);
  }
  Tell(told);
  // Needed when no form is shown, as after removing the last driver: ShowDraft has not run then,
  // and Apply would stay enabled.
  CheckForm();
  return true;
}

// Returning without calling QDialog::done keeps the dialog open, which happens on Cancel and when
// applying fails. Discard closes it and leaves the file as last saved.
void DriversDialog::done(int result) {
  if (file_.Modified() || FormChanged()) {
    switch (askUnapplied_()) {
      case Unapplied::kApply:
        if (!ApplyClick()) return;
        break;
      case Unapplied::kDiscard:
        break;
      case Unapplied::kCancel:
        return;
    }
  }
  QDialog::done(result);
}

void DriversDialog::Tell(const QString& text) {
  message_->setText(text);
  // setText only schedules a redraw; this draws the message now, even if the caller goes on
  // working before events are handled again.
  message_->repaint();
}

}  // namespace vesmer::ui
