#include "ui/intro_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/cause_line.h"
#include "ui/intro_logo.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

// A colour of the label's own rather than a style sheet: a style sheet anywhere in the window
// costs the start-up a style of its own and a slower first polish.
void ShowInWarningColour(QLabel& label) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
  label.setPalette(palette);
}

}  // namespace

IntroPage::IntroPage(PageContext& context, QWidget* parent) : Page(context, parent) {
  auto* logo = new IntroLogo(this);

  message_ = new QLabel(this);
  message_->setObjectName("Message");
  QFont messageFont = message_->font();
  messageFont.setBold(true);
  message_->setFont(messageFont);
  ShowInWarningColour(*message_);
  message_->setWordWrap(true);

  driverFailures_ = new QLabel(this);
  driverFailures_->setObjectName("DriverFailures");
  ShowInWarningColour(*driverFailures_);
  driverFailures_->setWordWrap(true);
  driverFailures_->setTextFormat(Qt::PlainText);

  settingsProblems_ = new QLabel(this);
  settingsProblems_->setObjectName("SettingsProblems");
  ShowInWarningColour(*settingsProblems_);
  settingsProblems_->setWordWrap(true);
  settingsProblems_->setTextFormat(Qt::PlainText);
  settingsProblems_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* version = new QLabel("Version 2.4", this);
  version->setObjectName("VersionLabel");

  sysCal_ = new QPushButton(Tr("Sys&Cal"), this);
  sysCal_->setObjectName("SysCal");
  sysCal_->hide();

  instructions_ = new QTextEdit(this);
  instructions_->setObjectName("RichEdit1");
  instructions_->setReadOnly(true);
  instructions_->setHtml(InstructionsHtml());

  auto* side = new QVBoxLayout;
  side->addWidget(logo, 0, Qt::AlignHCenter);
  side->addSpacing(8);
  side->addWidget(version, 0, Qt::AlignHCenter);
  side->addSpacing(8);
  side->addWidget(message_);
  side->addWidget(driverFailures_);
  side->addWidget(settingsProblems_);
  side->addStretch(1);
  side->addWidget(sysCal_, 0, Qt::AlignHCenter);

  auto* layout = new QGridLayout(this);
  layout->addLayout(side, 0, 0);
  layout->addWidget(instructions_, 0, 1);
  layout->setColumnMinimumWidth(0, 200);
  layout->setColumnStretch(1, 1);
  AddCauseLine(message_, state().card);
}

QString IntroPage::InstructionsHtml() {
  return Tr(
      "<h3 align=\"center\">WELCOME TO TALVO ZIDOZEDOZOZ Vesmer</h3>"
      "<p align=\"center\"><b>CONFIGURATION PROGRAM FOR QM-4410 WEIGH SCALE MODULE</b></p>"
      "<p>Before you start, make sure that the QM-4410 module is installed in the rack and "
      "entered in the processor's I/O configuration.</p>"
      "<p>In RS Logix 500 the module is configured as an \"Other\" card with I/O module ID "
      "code 13635, and with M0 and M1 lengths of 128.</p>"
      "<ol>"
      "<li>Fill in the Comm Setup page and save it.</li>"
      "<li>If the scale has not been calibrated, calibrate it on the Calibrate page.</li>"
      "<li>Set up the weighing parameters on the Parameters page.</li>"
      "<li>Read the live weight on the Live Weight page.</li>"
      "<li>Configure the two set-point outputs on the Setpoint page.</li>"
      "<li>Run the Onboard Inspector diagnostic tests: system resistance, sense voltage and "
      "current, and the voltage and weight of each load sensor. Testing the individual "
      "components needs an OI certified junction box and Y4 certified cable. The scale must "
      "be empty for the RTZ (Return To Zero) test.</li>"
      "<li>The Y4 page lists the serial numbers of the load sensors found, or shows that "
      "none were found.</li>"
      "</ol>"
      "<p>For more information and the latest updates, contact Talvo Zidozedozoz.</p>");
}

}  // namespace vesmer::ui
