#include "app/file_menu.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include <filesystem>

#include "app/page_control.h"
#include "app/parameter_file_items.h"
#include "app/unsaved_edits_guard.h"
#include "module/backup_transfers.h"
#include "module/block_transfers.h"
#include "module/calibration_certificate.h"
#include "module/file_write.h"
#include "module/card_report.h"
#include "module/messages.h"
#include "module/page_fields.h"
#include "module/page_writes.h"
#include "module/report_html.h"
#include "pdf/html_pdf.h"
#include "settings/config_location.h"
#include "settings/text_file.h"
#include "ui/calibrate_page.h"
#include "ui/certificate_identity_dialog.h"
#include "ui/deferred_page.h"
#include "ui/differences_dialog.h"
#include "ui/parameter_block_texts.h"
#include "ui/parameter_file_window.h"
#include "ui/tr.h"
#include "ui/write_failure.h"
#include "vesmer_version.h"

namespace vesmer::app {
namespace {

constexpr const char* kDocumentFilter = "PDF (*.pdf);;HTML (*.html *.htm)";

// The pages' Save buttons, by their component names.
const char* const kSaveButtons[] = {"ParamsSave", "SaveSetpoints", "CalSave", "CommSave"};

// The live-weight poll stands still while a menu item talks to the card, so that it does not
// wait behind the item's commands and report a failure of its own.
class PollPause {
 public:
  explicit PollPause(ui::PageContext& context)
      : timers_(context.timers), timer_(context.timer2), was_(timers_.IsEnabled(timer_)) {
    timers_.SetEnabled(timer_, false);
  }
  ~PollPause() { timers_.SetEnabled(timer_, was_); }

 private:
  platform::TimerQueue& timers_;
  platform::TimerQueue::TimerId timer_;
  bool was_;
};

FileMenu::Outcome Failed(const QString& message) { return {false, message}; }

// `html` to `path`, laid out as a PDF when the name ends in ".pdf"; why not, or empty.
QString WriteDocument(const QString& path, const std::string& html, const std::string& title) {
  std::string content = html;
  if (path.endsWith(".pdf", Qt::CaseInsensitive)) {
    if (const platform::Status laid = pdf::HtmlToPdf(html, title, content); !laid.ok()) {
      return QString::fromStdString(laid.Text());
    }
  }
  if (const platform::Status written = module::WriteWholeFile(path.toStdString(), content);
      !written.ok()) {
    return ui::WriteFailureText(written);
  }
  return {};
}
FileMenu::Outcome CommunicationFailure() { return Failed(ui::Tr(module::kCommunicationFailure)); }
FileMenu::Outcome AlreadyOnCard(const QString& path) {
  return {true, ui::Tr("The card holds the values of %1 already.").arg(path)};
}

// A backup read before the card is asked anything: a bad file costs no traffic.
std::optional<module::ParsedBackup> ReadBackup(const QString& path, QString& error) {
  const settings::TextFile file = settings::ReadTextFile(path.toStdString());
  if (file.state != settings::TextFile::State::kRead) {
    error = ui::Tr("Cannot read %1").arg(path);
    return std::nullopt;
  }
  platform::Result<module::ParsedBackup> parsed = module::ParseBackup(file.content);
  if (!parsed.ok()) {
    error = ui::Tr("%1 is refused: %2").arg(path, QString::fromStdString(parsed.status().text()));
    return std::nullopt;
  }
  return std::move(parsed).value();
}

bool CalibrationWaits(const PageControl& pages) {
  for (int i = 0; i < pages.count(); ++i) {
    const auto* calibrate = ui::PageAs<ui::CalibratePage>(pages.widget(i));
    if (calibrate && calibrate->calibrationPending()) return true;
  }
  return false;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& text, QKeySequence keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setShortcut(keys);
  return action;
}

}  // namespace

FileMenu::FileMenu(QMainWindow& window, ui::PageContext& context, PageControl& pages,
                   UnsavedEditsGuard& guard)
    : QObject(&window), window_(window), context_(context), pages_(pages), guard_(guard) {
  // The first menu of the bar, whatever the window added before.
  auto* menu = new QMenu(ui::Tr("&File"), &window);
  menu->setObjectName("FileMenu");
  QMenuBar* bar = window.menuBar();
  bar->insertMenu(bar->actions().isEmpty() ? nullptr : bar->actions().first(), menu);
  connect(AddItem(menu, "BackupAction", ui::Tr("&Back up card to file...")), &QAction::triggered,
          this, &FileMenu::BackUpClicked);
  connect(AddItem(menu, "CompareAction", ui::Tr("&Compare card with file...")), &QAction::triggered,
          this, &FileMenu::CompareClicked);
  connect(AddItem(menu, "RestoreAction", ui::Tr("&Restore card from file...")), &QAction::triggered,
          this, &FileMenu::RestoreClicked);
  AddParameterFileItems(*menu, window, context);
  menu->addSeparator();
  connect(AddItem(menu, "ExportReportAction", ui::Tr("&Export report...")), &QAction::triggered,
          this, &FileMenu::ExportClicked);
  connect(AddItem(menu, "ExportCertificateAction", ui::Tr("Export ca&libration certificate...")),
          &QAction::triggered, this, &FileMenu::CertificateClicked);
  connect(AddItem(menu, "PrintAction", ui::Tr("&Print..."), QKeySequence::Print),
          &QAction::triggered, this, &FileMenu::PrintClicked);
  menu->addSeparator();
  connect(AddItem(menu, "TestWeightsAction", ui::Tr(ui::kTestWeightsItem)), &QAction::triggered,
          this, [this] {
            if (context_.openTestWeights) context_.openTestWeights(&window_);
          });
  menu->addSeparator();
  connect(AddItem(menu, "DriversAction", ui::Tr("&Drivers...")), &QAction::triggered, this, [this] {
    if (context_.openDriversDialog) context_.openDriversDialog(&window_);
  });
  menu->addSeparator();
  connect(AddItem(menu, "SavePageAction", ui::Tr("&Save page"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &FileMenu::SavePage);
  menu->addSeparator();
  connect(AddItem(menu, "QuitAction", ui::Tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
          &QAction::triggered, &window, &QMainWindow::close);
}

FileMenu::Outcome FileMenu::BackUpCard(const QString& path) {
  if (!guard_.MayReadBlock()) return {};
  const PollPause pause(context_);
  module::BackupOrigin origin;
  if (!module::ReadCardBackup(context_.state, context_.timers.clock().WallNow(), kProgramVersion,
                              origin)
           .ok()) {
    return CommunicationFailure();
  }
  if (const platform::Status written = module::WriteWholeFile(
          path.toStdString(), module::BackupText(context_.state.image, origin));
      !written.ok()) {
    return Failed(ui::WriteFailureText(written));
  }
  return {true, ui::Tr(module::kImageSavedTo) + path};
}

FileMenu::Outcome FileMenu::CompareWithFile(const QString& path,
                                            std::vector<module::FieldDifference>& differences) {
  QString error;
  const auto backup = ReadBackup(path, error);
  if (!backup) return Failed(error);
  if (!guard_.MayReadBlock()) return {};
  const PollPause pause(context_);
  if (!module::ReadParameterBlock(context_.state).ok()) return CommunicationFailure();
  differences = module::CompareWithBackup(context_.state.image, backup->image);
  return {true, ""};
}

FileMenu::Outcome FileMenu::RestoreFromFile(const QString& path, const RestoreConfirmation& confirm,
                                            const OtherCardConfirmation& otherCard) {
  QString error;
  const auto backup = ReadBackup(path, error);
  if (!backup) return Failed(error);
  // The restored bytes hold the calibration: a calibration not yet saved or cancelled would
  // be overwritten without either.
  if (CalibrationWaits(pages_)) {
    return Failed(
        ui::Tr("A calibration waits for its Save on the Calibrate page: save or cancel it "
               "first."));
  }
  if (!guard_.MayReadBlock()) return {};
  const PollPause pause(context_);
  module::RunState& state = context_.state;
  module::RestorePlan plan;
  if (!module::PlanRestore(state, *backup, false, plan).ok()) return CommunicationFailure();
  if (plan.otherCard) {
    const QString other = ui::Tr("%1 is a backup of card %2, not of this card (%3).")
                              .arg(path)
                              .arg(backup->origin->serialNumber)
                              .arg(plan.cardSerial);
    if (!otherCard) return Failed(other);
    if (plan.changes.empty() && plan.keptCardOwn.empty()) {
      return AlreadyOnCard(path);
    }
    bool withCalibration = false;
    const OtherCardRestore question{backup->origin->serialNumber, plan.cardSerial, plan.changes,
                                    plan.keptCardOwn};
    if (!otherCard(question, withCalibration)) return {};
    if (withCalibration) {
      plan.target = module::RestoredImage(state.image, backup->image, true);
      plan.changes = module::CompareWithBackup(state.image, plan.target);
    }
  } else {
    if (plan.changes.empty()) return AlreadyOnCard(path);
    if (!confirm(plan.changes)) return {};
  }
  const auto& differences = plan.changes;
  if (differences.empty()) return AlreadyOnCard(path);

  module::WireToMemory(plan.target, state.block);
  const module::CardStatus result =
      module::SaveParameterBlock(state, module::change_kind::kRestore);
  // What did not reach the card must not be shown as the card's.
  if (!result.ok()) module::DiscardBlockEdits(state);
  state.weightUnitFactor = module::WeightUnitFactor(state.block.weightUnits);
  // The page shown takes the card's new values.
  if (QWidget* shown = pages_.currentWidget()) {
    if (auto* page = qobject_cast<ui::Page*>(shown)) page->EnterPage();
  }
  if (!result.ok()) {
    return Failed(ui::Tr("Restore failed: %1").arg(ui::Tr(module::SaveMessage(result))));
  }
  return {true, ui::Tr("%1 fields restored from %2 and saved on the card.")
                    .arg(differences.size())
                    .arg(path)};
}

QString FileMenu::ReportHtml(Outcome& failure) {
  if (!guard_.MayReadBlock()) return {};
  const PollPause pause(context_);
  module::CardReport report;
  if (!module::GatherCardReport(context_.state, context_.timers.clock().WallNow(), report).ok()) {
    failure = CommunicationFailure();
    return {};
  }
  return QString::fromStdString(module::CardReportHtml(report));
}

FileMenu::Outcome FileMenu::ExportReport(const QString& path) {
  Outcome failure;
  const QString html = ReportHtml(failure);
  if (html.isEmpty()) return failure;
  if (const QString failed = WriteDocument(path, html.toStdString(), module::kReportTitle);
      !failed.isEmpty()) {
    return Failed(failed);
  }
  return {true, ui::Tr(module::kReportWrittenTo) + path};
}

FileMenu::Outcome FileMenu::ExportCertificate(const QString& path, const IdentityEntry& enter) {
  if (!guard_.MayReadBlock()) return {};
  module::CalibrationCertificate certificate;
  {
    const PollPause pause(context_);
    const module::CardStatus gathered =
        module::GatherCertificate(context_.state, context_.timers.clock().WallNow(), certificate);
    if (gathered.layer() == platform::Layer::kSettings) {
      return Failed(QString::fromStdString(gathered.Text()));
    }
    if (!gathered.ok()) return CommunicationFailure();
  }
  // Beside this window's Talvo.ini, as its change history is.
  const module::IdentificationFile remembered(
      (std::filesystem::path(context_.settingsFile.Path()).parent_path() /
       settings::kIdentificationFileName)
          .string());
  if (const platform::Status loaded =
          remembered.Load(certificate.serialNumber, certificate.identity);
      !loaded.ok()) {
    return Failed(QString::fromStdString(loaded.Text()));
  }
  if (!enter(certificate.serialNumber, certificate.identity)) return {};
  if (const platform::Status kept =
          remembered.Remember(certificate.serialNumber, certificate.identity);
      !kept.ok()) {
    return Failed(QString::fromStdString(kept.Text()));
  }
  if (const QString failed =
          WriteDocument(path, module::CertificateHtml(certificate), module::kCertificateTitle);
      !failed.isEmpty()) {
    return Failed(failed);
  }
  return {true, ui::Tr(module::kCertificateWrittenTo) + path};
}

void FileMenu::SavePage() {
  QWidget* shown = pages_.currentWidget();
  if (!shown) return;
  for (const char* name : kSaveButtons) {
    auto* save = shown->findChild<QPushButton*>(name);
    if (save && save->isEnabled()) {
      save->click();
      return;
    }
  }
}

void FileMenu::Tell(const Outcome& outcome) {
  if (outcome.message.isEmpty()) return;
  if (outcome.done) {
    QMessageBox::information(&window_, "Vesmer", outcome.message);
  } else {
    QMessageBox::warning(&window_, "Vesmer", outcome.message);
  }
}

void FileMenu::BackUpClicked() {
  const QString path = QFileDialog::getSaveFileName(&window_, ui::Tr("Back up card to file"),
                                                    "card.backup", ui::Tr(ui::kBackupFileFilter));
  if (!path.isEmpty()) Tell(BackUpCard(path));
}

void FileMenu::CompareClicked() {
  const QString path = QFileDialog::getOpenFileName(&window_, ui::Tr(ui::kCompareWithFile), {},
                                                    ui::Tr(ui::kBackupFileFilter));
  if (path.isEmpty()) return;
  std::vector<module::FieldDifference> differences;
  const Outcome outcome = CompareWithFile(path, differences);
  if (!outcome.done) return Tell(outcome);
  ui::DifferencesDialog dialog(differences, QFileInfo(path).fileName(),
                               ui::DifferencesDialog::Purpose::kCompare, &window_);
  dialog.exec();
}

void FileMenu::RestoreClicked() {
  const QString path = QFileDialog::getOpenFileName(&window_, ui::Tr(ui::kRestoreFromFile), {},
                                                    ui::Tr(ui::kBackupFileFilter));
  if (path.isEmpty()) return;
  const QString name = QFileInfo(path).fileName();
  const auto confirm = [&](const std::vector<module::FieldDifference>& differences) {
    ui::DifferencesDialog dialog(differences, name, ui::DifferencesDialog::Purpose::kRestore,
                                 &window_);
    return dialog.exec() == QDialog::Accepted;
  };
  const auto confirmOther = [&](const OtherCardRestore& other, bool& withCalibration) {
    ui::DifferencesDialog dialog(
        other.differences, name,
        ui::DifferencesDialog::OtherCard{other.fileSerial, other.cardSerial, other.calibration},
        &window_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    withCalibration = dialog.withCalibration();
    return accepted;
  };
  Tell(RestoreFromFile(path, confirm, confirmOther));
}

void FileMenu::ExportClicked() {
  const QString path = QFileDialog::getSaveFileName(&window_, ui::Tr("Export report"), "report.pdf",
                                                    kDocumentFilter);
  if (!path.isEmpty()) Tell(ExportReport(path));
}

void FileMenu::CertificateClicked() {
  const QString path = QFileDialog::getSaveFileName(
      &window_, ui::Tr("Export calibration certificate"), "certificate.pdf", kDocumentFilter);
  if (path.isEmpty()) return;
  Tell(ExportCertificate(path, [this](int32_t serial, module::CertificateIdentity& identity) {
    ui::CertificateIdentityDialog dialog(serial, identity, &window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    identity = dialog.identity();
    return true;
  }));
}

void FileMenu::PrintClicked() {
  Outcome failure;
  const QString html = ReportHtml(failure);
  if (html.isEmpty()) return Tell(failure);
  QPrinter printer;
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  QTextDocument document;
  document.setHtml(html);
  document.print(&printer);
}

}  // namespace vesmer::app
