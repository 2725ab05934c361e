#pragma once

#include <QString>

#include <vector>

namespace vesmer::app {

// A library the desktop tool is built with, and the licence it comes under.
struct LibraryLicence {
  QString name;
  QString licence;
};

const std::vector<LibraryLicence>& LibrariesUsed();

// "1.0.0"; "RelWithDebInfo, GNU 14.2.0, Qt 6.8.2 (running 6.8.2)".
QString VersionText();
QString BuildText();

// The About box: the program, its version and build, and the libraries with their licences.
QString AboutHtml();

}  // namespace vesmer::app
