#include "ui/parameter_file_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

#include "dtl/library.h"
#include "module/captions.h"
#include "module/file_write.h"
#include "module/parameter_file.h"
#include "module/run_state.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"
#include "ui/field_help.h"
#include "ui/page_context.h"
#include "ui/param_page.h"
#include "ui/parameter_block_texts.h"
#include "ui/rejected_entry.h"
#include "ui/setpoint_page.h"
#include "ui/tr.h"
#include "ui/write_failure.h"

namespace vesmer::ui {
namespace {

constexpr const char* kNotSaved = QT_TRANSLATE_NOOP("Vesmer", "Not saved: %1");

// The pages' buttons that talk to a card; Esc, which clicks Cancel, finds it disabled.
const char* const kCardButtons[] = {"ParamsSave", "SaveSetpoints", "CancelSetpoints"};

void LeaveOutCardButtons(QWidget& page) {
  for (const char* name : kCardButtons) {
    if (auto* button = page.findChild<QPushButton*>(name)) {
      button->setEnabled(false);
      button->hide();
    }
  }
}

}  // namespace

ParameterFileWindow::ParameterFileWindow(const QString& path, const module::ParsedBackup& file,
                                         settings::SettingsFile& settingsFile,
                                         platform::Clock& clock, QWidget* parent)
    : QDialog(parent),
      path_(path),
      origin_(file.origin),
      clock_(clock),
      noCard_(
          std::make_unique<dtl::Library>(std::vector<std::unique_ptr<dtl::Transport>>{}, clock)),
      timers_(std::make_unique<platform::TimerQueue>(clock)),
      state_(std::make_unique<module::RunState>(*noCard_, *timers_)) {
  setObjectName("ParameterFileWindow");
  setWindowTitle(Tr("Parameter file %1").arg(QFileInfo(path).fileName()));

  StandInForCard(file.image, settingsFile);

  auto* identity = new QLabel(IdentityText(), this);
  identity->setObjectName("ParameterFileIdentity");
  identity->setWordWrap(true);
  QTabWidget* tabs = NewPages();
  params_->EnterPage();
  message_ = new QLabel(this);
  message_->setObjectName("ParameterFileMessage");
  message_->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(identity);
  layout->addWidget(tabs, 1);
  layout->addWidget(message_);
  layout->addWidget(NewButtons());
}

// The file's image stands where the card's would: the pages take it as read, and their
// unsaved-edits line compares with it.
void ParameterFileWindow::StandInForCard(const module::ParameterImage& image,
                                         settings::SettingsFile& settingsFile) {
  module::RunState& state = *state_;
  state.image = image;
  module::WireToMemory(state.image, state.block);
  state.weightUnitFactor = module::WeightUnitFactor(state.block.weightUnits);
  state.parametersRead = true;
  state.versionRead = true;
  state.versionText = origin_ ? origin_->cardVersion : "";
  context_.reset(new PageContext{state, *timers_, settingsFile});
}

QTabWidget* ParameterFileWindow::NewPages() {
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("ParameterFilePages");
  params_ = new ParamPage(*context_, tabs);
  ApplyFieldHelp(*params_, "ParamSheet");
  setpoints_ = new SetpointPage(*context_, tabs);
  ApplyFieldHelp(*setpoints_, "SetpointSheet");
  const std::pair<Page*, QString> pages[] = {{params_, Tr(module::captions::kParametersPage)},
                                             {setpoints_, Tr(module::captions::kSetpointPage)}};
  for (const auto& [page, caption] : pages) {
    LeaveOutCardButtons(*page);
    const int index = tabs->addTab(page, caption);
    connect(page, &Page::UnsavedEditsChanged, tabs, [tabs, index, caption](bool unsaved) {
      tabs->setTabText(index, unsaved ? caption + " *" : caption);
    });
  }
  connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int) {
    if (auto* page = qobject_cast<Page*>(tabs->currentWidget())) page->EnterPage();
  });
  return tabs;
}

QDialogButtonBox* ParameterFileWindow::NewButtons() {
  auto* buttons = new QDialogButtonBox(this);
  saveAs_ = buttons->addButton(Tr("Save &As..."), QDialogButtonBox::ActionRole);
  saveAs_->setObjectName("ParameterFileSaveAs");
  connect(saveAs_, &QPushButton::clicked, this, &ParameterFileWindow::SaveAsClicked);
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("ParameterFileClose");
  connect(buttons, &QDialogButtonBox::rejected, this, &ParameterFileWindow::reject);
  return buttons;
}

ParameterFileWindow::~ParameterFileWindow() {
  // The pages listen to the state: they go before it.
  delete params_;
  delete setpoints_;
}

QString ParameterFileWindow::IdentityText() const {
  const QString name = QFileInfo(path_).fileName();
  if (!origin_) {
    return Tr("%1 names no card (a file of the first format). No card is reached while it is "
              "edited.")
        .arg(name);
  }
  return Tr("%1: card %2, %3, backed up %4 over %5. No card is reached while it is edited.")
      .arg(name)
      .arg(origin_->serialNumber)
      .arg(QString::fromStdString(origin_->cardVersion), QString::fromStdString(origin_->time),
           QString::fromStdString(origin_->connection));
}

QString ParameterFileWindow::DefaultSavePath() const {
  const std::string name =
      module::DefaultParameterFileName(origin_, platform::LocalTime(clock_.WallNow()));
  return QFileInfo(path_).dir().filePath(QString::fromStdString(name));
}

bool ParameterFileWindow::HasUnsavedEdits() const {
  return params_->HasUnsavedEdits() || setpoints_->HasUnsavedEdits();
}

bool ParameterFileWindow::TakeFocusedEdit(const QString& refusal) {
  auto* edit = qobject_cast<QLineEdit*>(focusWidget());
  const QString typed = edit ? edit->text().trimmed() : QString();
  const bool markedBefore = edit && IsMarkedRejected(*edit);
  // Leaving an edit takes what it holds into the block; the button takes the focus first.
  saveAs_->setFocus(Qt::OtherFocusReason);
  if (edit == nullptr || markedBefore || !IsMarkedRejected(*edit)) return true;
  // The edit shows the held value again: without a word, the typed one would seem kept.
  message_->setText(
      refusal.arg(Tr("\"%1\" was not taken; the entry marked in red holds the value kept. "
                     "Type a value it takes, or click again to go on without it.")
                      .arg(typed)));
  return false;
}

bool ParameterFileWindow::SaveTo(const QString& path) {
  if (!TakeFocusedEdit(Tr(kNotSaved))) return false;
  module::ParameterImage image = state_->image;
  module::MemoryToWire(state_->block, image);
  const std::string text = module::ParameterFileText(image, origin_);
  // What a restore would refuse is not written: the file must take the way back to a card.
  const platform::Result<module::ParsedBackup> check = module::ParseBackup(text);
  if (!check.ok() || check->image != image) {
    message_->setText(Tr(kNotSaved).arg(QString::fromStdString(check.status().text())));
    return false;
  }
  if (const platform::Status written = module::WriteWholeFile(path.toStdString(), text);
      !written.ok()) {
    message_->setText(WriteFailureText(written));
    return false;
  }
  state_->image = image;
  // The pages compare with the file now written: nothing of theirs is unsaved any more.
  params_->DiscardUnsavedEdits();
  setpoints_->DiscardUnsavedEdits();
  message_->setText(
      Tr("Saved to %1. File > Restore card from file... writes it to a card.").arg(path));
  return true;
}

void ParameterFileWindow::SaveAsClicked() {
  if (!TakeFocusedEdit(Tr(kNotSaved))) return;
  const QString path = QFileDialog::getSaveFileName(this, Tr("Save parameter file as"),
                                                    DefaultSavePath(), Tr(kBackupFileFilter));
  if (!path.isEmpty()) SaveTo(path);
}

void ParameterFileWindow::reject() {
  if (!TakeFocusedEdit(Tr("Not closed: %1"))) return;
  if (HasUnsavedEdits()) {
    QMessageBox box(QMessageBox::Warning, Tr(kUnsavedChanges),
                    Tr("The parameter file has changes that are not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName("ParameterFileUnsavedPrompt");
    box.setInformativeText(Tr("Save writes them to a new file; Discard drops them."));
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
      case QMessageBox::Save:
        SaveAsClicked();
        if (HasUnsavedEdits()) return;
        break;
      case QMessageBox::Discard: break;
      default: return;
    }
  }
  QDialog::reject();
}

}  // namespace vesmer::ui
