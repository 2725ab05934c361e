#pragma once

class QLineEdit;
class QWidget;

namespace vesmer::ui {

// An entry that an edit did not take, the edit showing the held value again: a red frame marks
// it until the operator next types in it, so that the value put back is not taken for the one
// typed. The frame is drawn over the edit's own, so the edit keeps its size.
void MarkRejected(QLineEdit& edit);
bool IsMarkedRejected(const QLineEdit& edit);
// Clears the marks of every edit in `scope`: the page shows the card's values again (entry,
// F5) or has saved.
void ClearRejectedMarks(QWidget& scope);
// Clears the mark of `edit` alone: it holds a value taken again.
void ClearRejected(QLineEdit& edit);

}  // namespace vesmer::ui
