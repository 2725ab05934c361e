#include "ui/y4_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "module/block_transfers.h"
#include "module/captions.h"
#include "module/command_catalogue.h"
#include "module/messages.h"
#include "ui/cause_line.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

constexpr const char* kReadingSerials = QT_TRANSLATE_NOOP("Vesmer", "Reading Serial Numbers");

QLineEdit* SerialBox(int number, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString("Y4Serial%1").arg(number));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  // Room for a serial number that fills all 32 bytes of an answer.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(34, '0')));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QColor(128, 128, 128));
  palette.setColor(QPalette::Text, QGuiApplication::palette().color(QPalette::Light));
  box->setPalette(palette);
  return box;
}

}  // namespace

Y4Page::Y4Page(PageContext& context, QWidget* parent) : Page(context, parent) {
  setObjectName("Y4Sheet");
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);

  auto* header = new QLabel(Tr("Y4 Serial Numbers"), panel);
  QFont headerFont = header->font();
  headerFont.setBold(true);
  headerFont.setUnderline(true);
  header->setFont(headerFont);
  y4Message_ = new QLabel(Tr(kReadingSerials), panel);
  y4Message_->setObjectName("Y4Message");
  y4CountMsg_ = new QLabel("-", panel);
  y4CountMsg_->setObjectName("Y4CountMsg");
  // A sensor plugged in while the page is shown, without leaving and coming back.
  refresh_ = new QPushButton(Tr("&Refresh"), panel);
  refresh_->setObjectName("Y4Refresh");
  connect(refresh_, &QPushButton::clicked, this, &Y4Page::Y4SheetEnter);

  auto* boxes = new QGridLayout;
  for (int k = 0; k < kSerialBoxes; ++k) {
    serials_[k] = SerialBox(k + 1, panel);
    boxes->addWidget(new QLabel(Tr("Load sensor #%1").arg(k + 1), panel), k, 0);
    boxes->addWidget(serials_[k], k, 1);
  }
  boxes->setColumnStretch(2, 1);

  auto* panelLayout = new QVBoxLayout(panel);
  auto* top = new QHBoxLayout;
  top->addWidget(header);
  top->addStretch(1);
  top->addWidget(refresh_);
  panelLayout->addLayout(top);
  panelLayout->addWidget(y4Message_);
  panelLayout->addWidget(y4CountMsg_);
  panelLayout->addLayout(boxes);
  panelLayout->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  AddCauseLine(y4Message_, state().card);
}

void Y4Page::Y4SheetEnter() {
  // A click queued while the card is read would read it all again.
  refresh_->setEnabled(false);
  ReadSerials();
  refresh_->setEnabled(true);
}

void Y4Page::ReadSerials() {
  y4Message_->setText(Tr(kReadingSerials));
  y4CountMsg_->clear();
  y4Message_->repaint();
  y4CountMsg_->repaint();
  for (QLineEdit* box : serials_) box->clear();

  module::RunState& run = state();
  const module::CardAnswer count = run.card.Run({.code = module::command::kCountSensors});
  if (!count.Answered()) {
    y4Message_->setText(Tr(module::kCommunicationFailure));
    return;
  }
  y4CountMsg_->setText(Tr("%1 sensors, %2 J-Box switches").arg(count.Int16(0)).arg(count.Int16(2)));

  for (int k = 0; k < kSerialBoxes; ++k) {
    // The list ends at the first index without an answer, whatever the count said.
    const module::CardAnswer serial = module::ReadSensorSerial(run, k);
    if (!serial.Answered() || serial.length == 0) {
      if (k == 0) serials_[0]->setText(Tr(module::captions::kNoY4Sensors));
      break;
    }
    serials_[k]->setText(QString::fromLatin1(module::SensorSerialText(serial)));
  }
  y4Message_->clear();
}

}  // namespace vesmer::ui
