#pragma once

#include <QString>

#include <functional>

#include "ui/control_exits.h"
#include "ui/page.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace vesmer::ui {

// The "Comm Setup" page: slot, station, driver, integer-file, remote and station-address-file
// choices. Every field takes effect in memory when the operator leaves it; Save makes them
// permanent in the settings file and makes the other pages read the card afresh.
class CommPage : public Page {
  Q_OBJECT

 public:
  // Shows a failure the operator must acknowledge (a refused settings write).
  using ErrorReporter = std::function<void(const QString& text)>;
  // Asks the operator whether to take the slot the card was found in.
  using SlotOffer = std::function<bool(int slot)>;

  explicit CommPage(PageContext& context, QWidget* parent = nullptr);

  void EnterPage() override { CommSheetEnter(); }
  // The page shows the settings, not the card.
  bool RereadsParameterBlock() const override { return false; }

  // Replaces the message box, for tests.
  void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }
  // Replaces the question box, for tests.
  void SetSlotOffer(SlotOffer offer) { offerSlot_ = std::move(offer); }

  void CommSheetEnter();
  void SlotEditEnter();
  void SlotEditExit();
  void StationEditEnter();
  void StationEditExit();
  void DriverBoxEnter();
  void DriverBoxExit();
  void UseDTSAFileBoxEnter();
  void UseDTSAFileBoxExit();
  void UseN7fileEnter();
  void UseN7fileExit();
  void RemoteCheckBoxEnter();
  void RemoteCheckBoxExit();
  void N7StartEnter();
  void N7StartExit();
  void FileNumEnter();
  void FileNumExit();
  void CommSaveClick();
  // Looks for the card: the slot shown first, then slots 1 to 30; offers the slot it answers in.
  void FindCardClick();
  // Opens the Drivers dialog, then shows the driver list afresh.
  void DriversClick();
  // Lists every card of the processor addressed, slots 1 to 30: slot, version, serial number,
  // gross weight.
  void RackClick();
  // Takes the slot of the card chosen in the list, as leaving the Slot edit would.
  void UseRackSlotClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NewControls();
  void BuildLayout();
  QGridLayout* AddressGrid();
  QHBoxLayout* IntegerFileRow();
  void AddRackRows(QVBoxLayout& layout);
  void WireControls();
  // Every field's exit goes through here: a change of where commands go makes the pages read
  // the card afresh (address_change.h).
  void ChangeAddress(const std::function<void()>& change);
  // Runs `enter` and `exit` as the operator enters and leaves `field`; Enter in it presses Save,
  // the page's default button.
  void Watch(QWidget* field, void (CommPage::*enter)(), void (CommPage::*exit)());

  QLineEdit* slotEdit_;
  QLabel* slotMessage_;
  QLineEdit* stationEdit_;
  QLabel* stationMessage_;
  QComboBox* driverBox_;
  QLabel* driverMessage_;
  QCheckBox* useN7file_;
  QCheckBox* remoteCheckBox_;
  QLineEdit* fileNum_;
  QLineEdit* n7Start_;
  QCheckBox* useDtsaFileBox_;
  QLabel* fileMsg_;
  QPushButton* commSave_;
  QLabel* commMessage_;
  QPushButton* findCard_;
  QPushButton* drivers_;
  QLabel* findMessage_;
  QPushButton* rack_;
  QLabel* rackMessage_;
  QListWidget* rackList_;
  QPushButton* useRackSlot_;

  ControlExits exits_{*this};
  ErrorReporter reportError_;
  SlotOffer offerSlot_;
};

}  // namespace vesmer::ui
