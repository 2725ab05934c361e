#include "ui/comm_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "module/address_change.h"
#include "module/card_finder.h"
#include "module/messages.h"
#include "module/rack_scan.h"
#include "settings/address_builder.h"
#include "settings/number_text.h"
#include "settings/setting_ranges.h"
#include "settings/station_address_file.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

const char* const kSlotPrompt = QT_TRANSLATE_NOOP("Vesmer", "Enter Module Slot #");
const char* const kStationPrompt = QT_TRANSLATE_NOOP("Vesmer", "Enter Station # (octal)");
const char* const kCannotReadStationFile = QT_TRANSLATE_NOOP("Vesmer", "Cannot read dtsa.txt!");
const char* const kSettingsSaved = QT_TRANSLATE_NOOP("Vesmer", "Settings Saved");
const char* const kSettingsNotSaved = QT_TRANSLATE_NOOP("Vesmer", "Settings Not Saved");

const char* const kNoCardFound = QT_TRANSLATE_NOOP("Vesmer", "No card found in slots 1 to 30");

QString DecimalText(int32_t value) { return QString::fromStdString(std::to_string(value)); }

QString TryingSlotText(int slot) { return Tr("Trying slot %1").arg(slot); }

// The edit's leading number when `range` accepts it. No leading number counts as out of range.
std::optional<int32_t> FieldValue(const QLineEdit* edit, const settings::SettingRange& range) {
  const std::optional<long> value = settings::ParseLeadingInt(edit->text().toStdString());
  if (!value || !range.Accepts(*value)) return std::nullopt;
  return static_cast<int32_t>(*value);
}

}  // namespace

CommPage::CommPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  NewControls();
  BuildLayout();
  WireControls();

  reportError_ = [this](const QString& text) {
    QMessageBox::critical(window(), QApplication::applicationName(), text);
  };
  offerSlot_ = [this](int slot) {
    return QMessageBox::question(window(), QApplication::applicationName(),
                                 Tr("The card answers in slot %1. Use slot %1?").arg(slot)) ==
           QMessageBox::Yes;
  };
}

// Made in tab order.
void CommPage::NewControls() {
  slotEdit_ = new QLineEdit(this);
  slotEdit_->setObjectName("SlotEdit");
  slotMessage_ = new QLabel(Tr(kSlotPrompt), this);
  slotMessage_->setObjectName("SlotMessage");
  stationEdit_ = new QLineEdit(this);
  stationEdit_->setObjectName("StationEdit");
  stationMessage_ = new QLabel(Tr(kStationPrompt), this);
  stationMessage_->setObjectName("StationMessage");
  driverBox_ = new QComboBox(this);
  driverBox_->setObjectName("DriverBox");
  driverMessage_ = new QLabel(Tr("Select Driver"), this);
  driverMessage_->setObjectName("DriverMessage");
  drivers_ = new QPushButton(Tr("D&rivers..."), this);
  drivers_->setObjectName("DriversButton");
  drivers_->setVisible(static_cast<bool>(context().openDriversDialog));
  useN7file_ =
      new QCheckBox(Tr("Use integer file (required by 5/02,  needs ladder logic support)"), this);
  useN7file_->setObjectName("UseN7file");
  remoteCheckBox_ = new QCheckBox(Tr("Remote?"), this);
  remoteCheckBox_->setObjectName("RemoteCheckBox");
  fileNum_ = new QLineEdit(this);
  fileNum_->setObjectName("FileNum");
  n7Start_ = new QLineEdit(this);
  n7Start_->setObjectName("N7Start");
  useDtsaFileBox_ = new QCheckBox(Tr("Use dtsa.txt file?"), this);
  useDtsaFileBox_->setObjectName("UseDTSAFileBox");
  fileMsg_ = new QLabel(this);
  fileMsg_->setObjectName("FileMsg");
  commSave_ = new QPushButton(Tr("&Save"), this);
  commSave_->setObjectName("CommSave");
  commSave_->setDefault(true);
  commMessage_ = new QLabel(this);
  commMessage_->setObjectName("CommMessage");
  findCard_ = new QPushButton(Tr("F&ind card"), this);
  findCard_->setObjectName("FindCard");
  findMessage_ = new QLabel(this);
  findMessage_->setObjectName("FindMessage");
  rack_ = new QPushButton(Tr("Rac&k"), this);
  rack_->setObjectName("RackScan");
  rack_->setToolTip(Tr("List every card of the processor addressed, slots 1 to 30"));
  rackMessage_ = new QLabel(this);
  rackMessage_->setObjectName("RackMessage");
  rackList_ = new QListWidget(this);
  rackList_->setObjectName("RackList");
  useRackSlot_ = new QPushButton(Tr("&Use slot"), this);
  useRackSlot_->setObjectName("UseRackSlot");
  useRackSlot_->setEnabled(false);
}

void CommPage::WireControls() {
  Watch(slotEdit_, &CommPage::SlotEditEnter, &CommPage::SlotEditExit);
  Watch(stationEdit_, &CommPage::StationEditEnter, &CommPage::StationEditExit);
  Watch(driverBox_, &CommPage::DriverBoxEnter, &CommPage::DriverBoxExit);
  Watch(useDtsaFileBox_, &CommPage::UseDTSAFileBoxEnter, &CommPage::UseDTSAFileBoxExit);
  Watch(useN7file_, &CommPage::UseN7fileEnter, &CommPage::UseN7fileExit);
  Watch(remoteCheckBox_, &CommPage::RemoteCheckBoxEnter, &CommPage::RemoteCheckBoxExit);
  Watch(n7Start_, &CommPage::N7StartEnter, &CommPage::N7StartExit);
  Watch(fileNum_, &CommPage::FileNumEnter, &CommPage::FileNumExit);
  connect(commSave_, &QPushButton::clicked, this, &CommPage::CommSaveClick);
  connect(findCard_, &QPushButton::clicked, this, &CommPage::FindCardClick);
  connect(drivers_, &QPushButton::clicked, this, &CommPage::DriversClick);
  connect(rack_, &QPushButton::clicked, this, &CommPage::RackClick);
  connect(useRackSlot_, &QPushButton::clicked, this, &CommPage::UseRackSlotClick);
  connect(rackList_, &QListWidget::itemActivated, this, &CommPage::UseRackSlotClick);
  connect(rackList_, &QListWidget::currentRowChanged, this,
          [this](int row) { useRackSlot_->setEnabled(row >= 0); });
}

void CommPage::BuildLayout() {
  for (QLineEdit* edit : {slotEdit_, stationEdit_, fileNum_, n7Start_}) {
    edit->setFixedWidth(80);
  }
  driverBox_->setMinimumWidth(240);

  auto* save = new QHBoxLayout;
  save->addWidget(commSave_);
  save->addSpacing(12);
  save->addWidget(commMessage_, 1);

  auto* find = new QHBoxLayout;
  find->addWidget(findCard_);
  find->addSpacing(12);
  find->addWidget(findMessage_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(AddressGrid());
  layout->addSpacing(12);
  layout->addWidget(useN7file_);
  layout->addLayout(IntegerFileRow());
  layout->addWidget(remoteCheckBox_);
  layout->addSpacing(8);
  layout->addWidget(fileMsg_);
  layout->addSpacing(12);
  layout->addLayout(save);
  layout->addSpacing(8);
  layout->addLayout(find);
  layout->addSpacing(8);
  AddRackRows(*layout);
  layout->addStretch(1);
}

// Slot, station, driver and the station-address file.
QGridLayout* CommPage::AddressGrid() {
  auto* address = new QGridLayout;
  address->setHorizontalSpacing(12);
  address->addWidget(slotMessage_, 0, 0);
  address->addWidget(slotEdit_, 0, 1, Qt::AlignLeft);
  address->addWidget(stationMessage_, 1, 0);
  address->addWidget(stationEdit_, 1, 1, Qt::AlignLeft);
  address->addWidget(driverMessage_, 2, 0);
  auto* driverRow = new QHBoxLayout;
  driverRow->addWidget(driverBox_);
  driverRow->addSpacing(8);
  driverRow->addWidget(drivers_);
  address->addLayout(driverRow, 2, 1, Qt::AlignLeft);
  address->addWidget(useDtsaFileBox_, 3, 0, 1, 2);
  address->setColumnMinimumWidth(0, 180);
  address->setColumnStretch(2, 1);
  return address;
}

QHBoxLayout* CommPage::IntegerFileRow() {
  auto* fileNumLabel = new QLabel(Tr("File#"), this);
  fileNumLabel->setBuddy(fileNum_);
  auto* n7StartLabel = new QLabel(Tr("starting word"), this);
  n7StartLabel->setBuddy(n7Start_);
  auto* integerFile = new QHBoxLayout;
  integerFile->addSpacing(24);
  integerFile->addWidget(fileNumLabel);
  integerFile->addWidget(fileNum_);
  integerFile->addSpacing(16);
  integerFile->addWidget(n7StartLabel);
  integerFile->addWidget(n7Start_);
  integerFile->addStretch(1);
  return integerFile;
}

// Rack with its message, and the list of the cards found beside Use slot.
void CommPage::AddRackRows(QVBoxLayout& layout) {
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  rackList_->setFont(fixed);
  const QFontMetrics metrics(fixed);
  rackList_->setFixedHeight(metrics.lineSpacing() * 6 + 2 * rackList_->frameWidth() + 4);
  rackList_->setMinimumWidth(metrics.horizontalAdvance(QString(66, 'x')));
  auto* rackRow = new QHBoxLayout;
  rackRow->addWidget(rack_);
  rackRow->addSpacing(12);
  rackRow->addWidget(rackMessage_, 1);
  layout.addLayout(rackRow);
  auto* rackListRow = new QHBoxLayout;
  rackListRow->addWidget(rackList_);
  rackListRow->addWidget(useRackSlot_, 0, Qt::AlignTop);
  rackListRow->addStretch(1);
  layout.addLayout(rackListRow);
}

void CommPage::Watch(QWidget* field, void (CommPage::*enter)(), void (CommPage::*exit)()) {
  exits_.Watch(
      field, [this, exit] { (this->*exit)(); },
      [this](const QKeyEvent& event) {
        if (!IsEnterKey(event)) return false;
        commSave_->click();
        return true;
      },
      [this, enter] { (this->*enter)(); });
}

bool CommPage::eventFilter(QObject* watched, QEvent* event) {
  if (exits_.Handle(watched, event)) return true;
  return Page::eventFilter(watched, event);
}

void CommPage::ChangeAddress(const std::function<void()>& change) {
  module::ChangeConnection(state(), change);
}

void CommPage::CommSheetEnter() {
  commMessage_->clear();
  SlotEditEnter();
  StationEditEnter();
  DriverBoxEnter();
  UseDTSAFileBoxEnter();
  UseN7fileEnter();
  RemoteCheckBoxEnter();
  N7StartEnter();
  FileNumEnter();
}

void CommPage::SlotEditEnter() {
  slotEdit_->setText(DecimalText(state().settings().Slot));
  slotMessage_->setText(Tr(kSlotPrompt));
}

void CommPage::SlotEditExit() {
  ChangeAddress([&] {
    if (const auto slot = FieldValue(slotEdit_, settings::kSlotRange)) {
      state().settings().Slot = *slot;
    } else {
      slotMessage_->setText(Tr(kOutOfRange));
    }
    slotMessage_->repaint();
  });
}

void CommPage::StationEditEnter() {
  stationEdit_->setText(DecimalText(state().settings().Station));
  stationMessage_->setText(Tr(kStationPrompt));
}

void CommPage::StationEditExit() {
  ChangeAddress([&] {
    // The digits of the octal station are kept as typed: no conversion.
    if (const auto station = FieldValue(stationEdit_, settings::kStationRange)) {
      state().settings().Station = *station;
    } else {
      stationMessage_->setText(Tr(kOutOfRange));
    }
    stationMessage_->repaint();
  });
}

void CommPage::DriverBoxEnter() {
  driverBox_->clear();
  for (int i = 0; i < state().DriverCount(); ++i) {
    driverBox_->addItem(QString::fromStdString(state().DriverName(i)));
  }
  driverBox_->setCurrentIndex(state().settings().DriverIndex);
}

void CommPage::DriverBoxExit() {
  ChangeAddress([&] { state().settings().DriverIndex = driverBox_->currentIndex(); });
}

void CommPage::UseDTSAFileBoxEnter() {
  const bool useFile = state().settings().DTSAFILEUSE != 0;
  useDtsaFileBox_->setChecked(useFile);
  stationEdit_->setEnabled(!useFile);
  UseDTSAFileBoxExit();
  driverBox_->setCurrentIndex(state().settings().DriverIndex);
}

void CommPage::UseDTSAFileBoxExit() {
  ChangeAddress([&] {
    settings::ConnectionSettings& settings = state().settings();
    bool unreadable = false;
    // What the file held that was refused or read as 0, naming the line and the byte.
    std::string problem;
    if (useDtsaFileBox_->isChecked()) {
      unreadable = !settings::ReadStationAddressFile(settings::kStationAddressFile,
                                                     state().destination(), &problem);
      settings.DTSAFILEUSE = 1;
    } else {
      settings.DTSAFILEUSE = 0;
      settings::BuildAddressFromSettings(settings, state().destination());
    }
    if (!problem.empty()) {
      fileMsg_->setText(QString::fromStdString(problem));
    } else {
      fileMsg_->setText(unreadable ? Tr(kCannotReadStationFile) : "");
    }
  });
}

void CommPage::UseN7fileEnter() { useN7file_->setChecked(state().settings().USEN7 != 0); }

void CommPage::UseN7fileExit() {
  ChangeAddress([&] { state().settings().USEN7 = useN7file_->isChecked() ? 1 : 0; });
}

void CommPage::RemoteCheckBoxEnter() {
  remoteCheckBox_->setChecked(state().settings().RemoteUnit != 0);
}

void CommPage::RemoteCheckBoxExit() {
  ChangeAddress([&] { state().settings().RemoteUnit = remoteCheckBox_->isChecked() ? 1 : 0; });
}

void CommPage::N7StartEnter() { n7Start_->setText(DecimalText(state().settings().N7OFFSET)); }

void CommPage::N7StartExit() {
  ChangeAddress([&] {
    if (const auto word = FieldValue(n7Start_, settings::kN7OffsetRange)) {
      state().settings().N7OFFSET = *word;
    } else {
      fileMsg_->setText(Tr(kOutOfRange));
    }
  });
}

void CommPage::FileNumEnter() { fileNum_->setText(DecimalText(state().settings().N7FILENUM)); }

void CommPage::FileNumExit() {
  ChangeAddress([&] {
    if (const auto file = FieldValue(fileNum_, settings::kN7FileNumRange)) {
      state().settings().N7FILENUM = *file;
    } else {
      fileMsg_->setText(Tr(kOutOfRange));
    }
  });
}

void CommPage::CommSaveClick() {
  SlotEditExit();
  StationEditExit();
  DriverBoxExit();
  UseDTSAFileBoxExit();
  UseN7fileExit();
  RemoteCheckBoxExit();

  const settings::ConnectionSettings& settings = state().settings();
  if (!context().settingsFile.ConnectionSettingsDiffer(settings)) {
    commMessage_->setText(Tr(kSettingsNotSaved));
  } else {
    // The card now addressed may be another one: the pages read it afresh.
    module::AddressChanged(state());
    if (const settings::WriteStatus written =
            context().settingsFile.WriteConnectionSettings(settings);
        written.ok()) {
      commMessage_->setText(Tr(kSettingsSaved));
    } else {
      reportError_(QString::fromStdString(written.text()));
    }
  }
  commMessage_->repaint();
}

void CommPage::DriversClick() {
  if (!context().openDriversDialog) return;
  context().openDriversDialog(window());
  DriverBoxEnter();
}

void CommPage::FindCardClick() {
  // The search goes to the station and driver shown, as a Save would take them.
  SlotEditExit();
  StationEditExit();
  DriverBoxExit();
  UseDTSAFileBoxExit();
  const auto show = [this](const QString& text) {
    findMessage_->setText(text);
    findMessage_->repaint();
  };
  const int shown = state().settings().Slot;
  std::optional<int> found;
  show(TryingSlotText(shown));
  if (module::ProbeSlot(state(), shown).CardAnswered()) {
    found = shown;
  } else {
    found = module::FindCardSlot(state(), shown, [&](int slot) { show(TryingSlotText(slot)); });
  }
  if (!found) {
    show(Tr(kNoCardFound));
    return;
  }
  show(Tr("Card found in slot %1").arg(*found));
  if (*found != shown && offerSlot_(*found)) {
    slotEdit_->setText(DecimalText(*found));
    SlotEditExit();
  }
}

void CommPage::RackClick() {
  // The scan goes to the station and driver shown, as a Save would take them.
  SlotEditExit();
  StationEditExit();
  DriverBoxExit();
  UseDTSAFileBoxExit();
  const auto show = [this](const QString& text) {
    rackMessage_->setText(text);
    rackMessage_->repaint();
  };
  rackList_->clear();
  rackList_->repaint();
  const module::RackScan scan =
      module::ScanRack(state(), [&](int slot) { show(TryingSlotText(slot)); });
  if (!scan.failure.ok()) {
    show(Tr(module::kCommunicationFailure) + " " + QString::fromStdString(scan.failure.Text()));
    return;
  }
  for (const module::RackCard& card : scan.cards) {
    auto* item = new QListWidgetItem(Tr(module::RackCardText(card)), rackList_);
    item->setData(Qt::UserRole, card.slot);
    if (card.slot == state().settings().Slot) rackList_->setCurrentItem(item);
  }
  if (scan.cards.empty()) {
    show(Tr(kNoCardFound));
  } else {
    show(scan.cards.size() == 1
             ? Tr("1 card in slots 1 to 30; choose one and Use slot")
             : Tr("%1 cards in slots 1 to 30; choose one and Use slot").arg(scan.cards.size()));
  }
}

void CommPage::UseRackSlotClick() {
  const QListWidgetItem* item = rackList_->currentItem();
  if (item == nullptr) return;
  const int slot = item->data(Qt::UserRole).toInt();
  slotEdit_->setText(DecimalText(slot));
  SlotEditExit();
  rackMessage_->setText(Tr("Slot %1 in use; Save keeps it").arg(slot));
}

}  // namespace vesmer::ui
