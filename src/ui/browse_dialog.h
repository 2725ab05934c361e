#pragma once

#include <QDialog>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "dtl/enip_browse.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vesmer::ui {

// "Browse" for an EtherNet/IP driver: asks a typed host, or every device on the network of a
// chosen interface, who it is (ListIdentity over UDP) and lists each processor that answers
// with its address, product name and revision. Accepted with the address chosen.
class BrowseDialog : public QDialog {
  Q_OBJECT

 public:
  using Browser = std::function<dtl::BrowseResult(const std::string& target, uint16_t port,
                                                  bool broadcast)>;

  BrowseDialog(const QString& host, uint16_t port, QWidget* parent = nullptr);

  // Replaces the network, for tests.
  void SetBrowser(Browser browser) { browse_ = std::move(browser); }
  void SetInterfaces(const std::vector<dtl::BroadcastInterface>& interfaces);

  void SearchClick();
  // The address of the processor chosen in the list; empty when none is.
  QString ChosenAddress() const;

 private:
  uint16_t port_;
  QRadioButton* toHost_;
  QLineEdit* hostEdit_;
  QRadioButton* toNetwork_;
  QComboBox* interfaceBox_;
  QPushButton* search_;
  QTreeWidget* answers_;
  QLabel* message_;
  QPushButton* use_;
  Browser browse_;
};

}  // namespace vesmer::ui
