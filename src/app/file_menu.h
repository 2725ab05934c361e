#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/certificate_identity.h"
#include "module/parameter_backup.h"
#include "ui/page_context.h"

class QMainWindow;
class QPagedPaintDevice;

namespace vesmer::app {

class PageControl;
class UnsavedEditsGuard;

// The File menu: backing up, comparing and restoring the card's parameters in the format of
// vesmer-cli backup, the commissioning report as HTML or PDF and on paper, the calibration
// certificate, Save of the page
// shown (Ctrl+S) and Quit (Ctrl+Q). The work behind each item takes the file already chosen
// and tells what came of it, so that it runs without its dialogs too.
class FileMenu : public QObject {
  Q_OBJECT

 public:
  // What came of one item: done or not, and the text for the operator; empty when the
  // operator called it off.
  struct Outcome {
    bool done = false;
    QString message;
  };
  // Shown the fields a restore would write; true to write them.
  using RestoreConfirmation = std::function<bool(const std::vector<module::FieldDifference>&)>;
  // A backup of another card, in place of RestoreConfirmation: the fields it would write
  // without the card's own calibration, and those of the calibration it would write too when
  // asked. True to write; `withCalibration` takes whether to write the calibration as well.
  struct OtherCardRestore {
    int32_t fileSerial = 0;
    int32_t cardSerial = 0;
    const std::vector<module::FieldDifference>& differences;
    const std::vector<std::string>& calibration;
  };
  using OtherCardConfirmation = std::function<bool(const OtherCardRestore&, bool& withCalibration)>;

  FileMenu(QMainWindow& window, ui::PageContext& context, PageControl& pages,
           UnsavedEditsGuard& guard);

  Outcome BackUpCard(const QString& path);
  Outcome CompareWithFile(const QString& path, std::vector<module::FieldDifference>& differences);
  // A backup of another card is refused unless `otherCard` is given and says yes.
  Outcome RestoreFromFile(const QString& path, const RestoreConfirmation& confirm,
                          const OtherCardConfirmation& otherCard = {});
  // A PDF when the name ends in ".pdf", else HTML.
  Outcome ExportReport(const QString& path);
  // Shown the identification remembered for the card `serial`; true with it as it is to be
  // printed and remembered, false to call the certificate off.
  using IdentityEntry = std::function<bool(int32_t serial, module::CertificateIdentity&)>;
  // The calibration certificate, a PDF when the name ends in ".pdf", else HTML.
  Outcome ExportCertificate(const QString& path, const IdentityEntry& enter);
  // Clicks the Save button of the page shown, if it has one that is enabled.
  void SavePage();

 private:
  void BackUpClicked();
  void CompareClicked();
  void RestoreClicked();
  void ExportClicked();
  void CertificateClicked();
  void PrintClicked();
  void Tell(const Outcome& outcome);
  // The report read from the card as HTML; empty with `failure` set when it could not be.
  QString ReportHtml(Outcome& failure);

  QMainWindow& window_;
  ui::PageContext& context_;
  PageControl& pages_;
  UnsavedEditsGuard& guard_;
};

}  // namespace vesmer::app
