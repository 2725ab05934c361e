#include <cctype>

#include "cli/commands.h"
#include "module/calibration_certificate.h"
#include "module/certificate_identity.h"
#include "module/file_write.h"
#include "module/messages.h"
#include "pdf/html_pdf.h"
#include "settings/config_location.h"

namespace vesmer::cli {
namespace {

bool NamesPdf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".pdf";
}

}  // namespace

int RunCertificate(CliRun& run) {
  Reporter report = run.MakeReporter();
  module::CalibrationCertificate certificate;
  if (const module::CardStatus gathered =
          module::GatherCertificate(run.state, run.timers.clock().WallNow(), certificate);
      !gathered.ok()) {
    if (gathered.layer() == platform::Layer::kSettings) return report.Fail(kExitUsage, gathered.Text());
    return report.Fail(FailureExit(gathered), module::kCommunicationFailure);
  }

  // What is given replaces what was remembered, and is remembered in its place.
  const module::IdentificationFile remembered(settings::IdentificationFilePath());
  module::CertificateIdentity& identity = certificate.identity;
  const platform::Status loaded = remembered.Load(certificate.serialNumber, identity);
  if (!loaded.ok()) return report.Fail(kExitUsage, loaded.Text());
  const CliOptions& o = run.options;
  if (o.site) identity.site = *o.site;
  if (o.tag) identity.tag = *o.tag;
  if (o.customer) identity.customer = *o.customer;
  if (o.technician) identity.technician = *o.technician;
  if (o.AnyIdentificationGiven()) {
    if (const platform::Status kept = remembered.Remember(certificate.serialNumber, identity);
        !kept.ok()) {
      return report.Fail(kExitUsage, kept.Text());
    }
  }

  std::string content = module::CertificateHtml(certificate);
  if (NamesPdf(run.File())) {
    std::string pdf;
    if (const platform::Status laid = pdf::HtmlToPdf(content, module::kCertificateTitle, pdf);
        !laid.ok()) {
      return report.Fail(kExitUsage, laid.Text());
    }
    content = std::move(pdf);
  }
  Json& fields = report.Fields();
  fields["file"] = run.File();
  fields["serial"] = certificate.serialNumber;
  fields["asFound"] = certificate.asFound ? Json(certificate.asFound->verdict) : Json();
  fields["asLeft"] = certificate.asLeft ? Json(certificate.asLeft->verdict) : Json();
  fields["head"] = certificate.historyHead;
  if (const platform::Status written = module::WriteWholeFile(run.File(), content);
      !written.ok()) {
    return report.Fail(kExitUsage, written.text());
  }
  report.Line(module::kCertificateWrittenTo + run.File());
  return report.Finish(kExitOk);
}

}  // namespace vesmer::cli
