#pragma once

#include <QDialog>

#include <cstdint>

#include "module/certificate_identity.h"

class QLineEdit;

namespace vesmer::ui {

// Who and what a calibration certificate is for: site, scale tag, customer and technician,
// shown as last remembered for the card and taken as typed on OK.
class CertificateIdentityDialog : public QDialog {
  Q_OBJECT

 public:
  CertificateIdentityDialog(int32_t serial, const module::CertificateIdentity& remembered,
                            QWidget* parent = nullptr);

  module::CertificateIdentity identity() const;

 private:
  QLineEdit* site_;
  QLineEdit* tag_;
  QLineEdit* customer_;
  QLineEdit* technician_;
};

}  // namespace vesmer::ui
