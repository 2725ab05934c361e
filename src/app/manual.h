#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace vesmer::app {

// The manual's section about the page of that object name (ui::kPageNames); empty for a name
// the manual does not know, which opens the manual at its beginning.
QString ManualAnchor(const QString& pageName);

// Where the manual is looked for: beside the program, as a build tree has it, then where the
// package installs it.
QStringList ManualCandidates(const QString& programDir);

// The first of `candidates` that exists; empty when none does.
QString FindManual(const QStringList& candidates);

// The manual's file opened at `anchor`.
QUrl ManualUrl(const QString& file, const QString& anchor);

}  // namespace vesmer::app
