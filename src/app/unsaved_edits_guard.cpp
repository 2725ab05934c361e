#include "app/unsaved_edits_guard.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "app/page_control.h"
#include "ui/calibrate_page.h"
#include "ui/deferred_page.h"
#include "ui/parameter_block_texts.h"
#include "ui/tr.h"

namespace vesmer::app {
namespace {

constexpr const char* kSaveOrDiscard = QT_TRANSLATE_NOOP(
    "Vesmer",
    "Save writes them to the card and has the card keep them; Discard puts back the card's "
    "values.");

// A calibration done and not saved: the card holds it until it is switched off, so the page
// is left only once it is saved or undone.
constexpr const char* kCalibrationTitle = QT_TRANSLATE_NOOP("Vesmer", "Calibration not saved");
constexpr const char* kCalibrationText = QT_TRANSLATE_NOOP(
    "Vesmer", "A calibration has been done on the Calibrate page and is not saved yet.");
constexpr const char* kSaveOrUndo = QT_TRANSLATE_NOOP(
    "Vesmer",
    "Save stores it in the card with your initials and the date; Undo has the card take its "
    "old calibration back; Stay keeps the page.");
constexpr const char* kUndoOnly = QT_TRANSLATE_NOOP(
    "Vesmer",
    "The span step did not go through, so the calibration cannot be saved: Undo has the card "
    "take its old calibration back; Stay keeps the page.");

QMessageBox::StandardButton Ask(QWidget& window, const QString& text, const QString& details,
                                const QString& stay) {
  QMessageBox box(QMessageBox::Warning, ui::Tr(ui::kUnsavedChanges), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window);
  box.setObjectName("UnsavedEditsPrompt");
  box.setInformativeText(details);
  box.button(QMessageBox::Cancel)->setText(stay);
  box.setDefaultButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

UnsavedEditsGuard::UnsavedEditsGuard(QWidget& window, PageControl& control,
                                     std::vector<ui::PageTab> pages)
    : QObject(&window), window_(window), control_(control), pages_(std::move(pages)) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    const int index = static_cast<int>(i);
    const QString caption = pages_[i].caption;
    connect(pages_[i].page, &ui::Page::UnsavedEditsChanged, this,
            [this, index, caption](bool unsaved) {
              control_.setTabText(index, unsaved ? caption + " *" : caption);
            });
  }
  control_.SetLeaveCheck([this](int index) { return MayLeave(index); });
}

bool UnsavedEditsGuard::Resolve(ui::Page& page, const QString& caption, const QString& stay) {
  if (!page.HasUnsavedEdits()) return true;
  const QString text =
      ui::Tr("The %1 page has changes that the card does not hold yet.").arg(caption);
  switch (Ask(window_, text, ui::Tr(kSaveOrDiscard), stay)) {
    case QMessageBox::Save:
      // A save that fails keeps the page, which shows why.
      return page.SaveUnsavedEdits();
    case QMessageBox::Discard: page.DiscardUnsavedEdits(); return true;
    default: return false;
  }
}

bool UnsavedEditsGuard::MayLeave(int index) {
  const ui::PageTab& tab = pages_.at(static_cast<size_t>(index));
  if (!Resolve(*tab.page, tab.caption, ui::Tr("Stay"))) return false;
  auto* calibrate = ui::PageAs<ui::CalibratePage>(tab.page);
  return !calibrate || ResolveCalibration(*calibrate);
}

bool UnsavedEditsGuard::ResolveCalibration(ui::CalibratePage& page) {
  if (!page.calibrationPending()) return true;
  const bool savable = !page.halfHardCalibration();
  QMessageBox box(QMessageBox::Warning, ui::Tr(kCalibrationTitle), ui::Tr(kCalibrationText),
                  QMessageBox::NoButton, &window_);
  box.setObjectName("CalibrationPendingPrompt");
  box.setInformativeText(ui::Tr(savable ? kSaveOrUndo : kUndoOnly));
  QPushButton* save = savable ? box.addButton(ui::Tr("Save"), QMessageBox::AcceptRole) : nullptr;
  QPushButton* undo = box.addButton(ui::Tr("Undo"), QMessageBox::DestructiveRole);
  QPushButton* stay = box.addButton(ui::Tr("Stay"), QMessageBox::RejectRole);
  box.setDefaultButton(stay);
  box.setEscapeButton(stay);
  box.exec();
  // Whatever was chosen, the page is left only with nothing pending: a date dialog refused
  // or a save or undo that failed keeps it, with Save and Cancel as they stand.
  if (save && box.clickedButton() == save) {
    page.CalSaveClick();
  } else if (box.clickedButton() == undo) {
    page.CancelClick();
  } else {
    return false;
  }
  return !page.calibrationPending();
}

bool UnsavedEditsGuard::MayReadBlock() {
  for (const ui::PageTab& tab : pages_) {
    if (!Resolve(*tab.page, tab.caption, ui::Tr("Cancel"))) return false;
  }
  return true;
}

bool UnsavedEditsGuard::MayClose() {
  QStringList waiting;
  ui::CalibratePage* pendingCalibration = nullptr;
  for (const ui::PageTab& tab : pages_) {
    if (tab.page->HasUnsavedEdits()) waiting << ui::Tr("%1: unsaved changes").arg(tab.caption);
    auto* calibrate = ui::PageAs<ui::CalibratePage>(tab.page);
    if (calibrate && calibrate->calibrationPending()) {
      pendingCalibration = calibrate;
      waiting << ui::Tr("%1: a calibration waits for its Save").arg(tab.caption);
    }
  }
  if (waiting.isEmpty()) return true;
  const QString text =
      ui::Tr(
          "The card does not hold all of this window's work yet:\n\n%1\n\nSave it before "
          "closing?")
          .arg(waiting.join('\n'));
  switch (
      Ask(window_, text, ui::Tr("Discard closes the window without saving."), ui::Tr("Cancel"))) {
    case QMessageBox::Save: {
      bool saved = true;
      for (const ui::PageTab& tab : pages_) {
        if (tab.page->HasUnsavedEdits()) saved = tab.page->SaveUnsavedEdits() && saved;
      }
      if (pendingCalibration) {
        pendingCalibration->CalSaveClick();
        saved = saved && !pendingCalibration->calibrationPending();
      }
      return saved;
    }
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

}  // namespace vesmer::app
