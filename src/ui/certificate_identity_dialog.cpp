/*
 * Asks for the four texts a calibration certificate carries and gives them back trimmed. The
 * constructor fills the edits from the remembered identity, and OK and Cancel end the dialog
 * through accept and reject. Nothing is stored here: identity() reads the edits as they stand,
 * after Cancel too, so the caller has to check the dialog's result before using it.
 */
#include "ui/certificate_identity_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/field_help.h"
#include "ui/tr.h"

namespace vesmer::ui {
namespace {

QLineEdit* Edit(const char* name, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(QString::fromStdString(text), parent);
  edit->setObjectName(name);
  // Half the width of 36 capital Ms, so the minimum follows the font in use instead of a fixed
  // pixel count.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(36, 'M')) / 2);
  return edit;
}

// Blanks at both ends are dropped, so a field holding only spaces comes back as an empty string.
std::string Typed(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

CertificateIdentityDialog::CertificateIdentityDialog(int32_t serial,
                                                     const module::CertificateIdentity& remembered,
                                                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("CertificateIdentityDialog");
  setWindowTitle(Tr("Calibration certificate"));
  site_ = Edit("SiteEdit", remembered.site, this);
  tag_ = Edit("ScaleTagEdit", remembered.tag, this);
  customer_ = Edit("CustomerEdit", remembered.customer, this);
  technician_ = Edit("TechnicianEdit", remembered.technician, this);

  auto* fields = new QFormLayout;
  fields->addRow(Tr("&Site"), site_);
  fields->addRow(Tr("Scale &tag"), tag_);
  fields->addRow(Tr("&Customer"), customer_);
  fields->addRow(Tr("T&echnician"), technician_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
  ok->setObjectName("CertificateOk");
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName("CertificateCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr("Card %1: what is typed here is remembered for the card.")
                                   .arg(serial),
                               this));
  layout->addLayout(fields);
  layout->addWidget(buttons);
  ApplyFieldHelp(*this, "CertificateIdentityDialog");
}

module::CertificateIdentity CertificateIdentityDialog::identity() const {
  // The values are matched by position, so this order must stay that of the members of
  // CertificateIdentity.
  return {Typed(site_), Typed(tag_), Typed(customer_), Typed(technician_)};
}

}  // namespace vesmer::ui
