#include "factory/sys_cal_dialog.h"

#include <QMainWindow>
#include <QStatusBar>

#include "factory/log_location.h"
#include "factory/message_reporter.h"

namespace vesmer::factory {
namespace {

// The dialog is not there yet while its table is awaited: the window that opens it says so.
LockNotice OwnerNotice(QWidget* owner) {
  auto* window = qobject_cast<QMainWindow*>(owner);
  if (window == nullptr) return {};
  return [window](const std::string& text) {
    QStatusBar* bar = window->statusBar();
    if (text.empty()) {
      bar->clearMessage();
    } else {
      bar->showMessage(QString::fromStdString(text));
    }
    // No paint event runs until the wait is over.
    bar->repaint();
  };
}

}  // namespace

std::unique_ptr<TForm6> CreateSysCalDialog(QWidget* owner, SysCalContext context,
                                           MessageReporter& messages) {
  platform::Result<std::unique_ptr<LogDataset>> log =
      OpenLog(LogTablePath(), context.clock, OwnerNotice(owner));
  if (!log.ok()) {
    messages.ShowMessage(owner, QString::fromStdString(log.status().text()));
    return nullptr;
  }
  return std::make_unique<TForm6>(context, std::move(log).value(), messages, owner);
}

}  // namespace vesmer::factory
