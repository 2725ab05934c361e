#include "app/manual.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace vesmer::app {

QString ManualAnchor(const QString& pageName) {
  static const std::pair<const char*, const char*> kSections[] = {
      {"IntroSheet", "introduction-page"}, {"LiveWeightSheet", "live-weight"},
      {"CalibrateSheet", "calibrate"},     {"ParamSheet", "parameters"},
      {"SetpointSheet", "setpoint"},       {"TestSheet", "onboard-inspector"},
      {"Y4Sheet", "y4-serials"},           {"CommSheet", "comm-setup"},
  };
  for (const auto& [name, anchor] : kSections) {
    if (pageName == name) return anchor;
  }
  return {};
}

QStringList ManualCandidates(const QString& programDir) {
  return {QDir(programDir).filePath("manual.html"), VESMER_MANUAL_INSTALLED};
}

QString FindManual(const QStringList& candidates) {
  for (const QString& file : candidates) {
    if (QFileInfo(file).isFile()) return file;
  }
  return {};
}

QUrl ManualUrl(const QString& file, const QString& anchor) {
  QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  return url;
}

}  // namespace vesmer::app
