#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace vesmer::module {

// `text` with &, <, >, " and ' written as character references, for HTML text and attributes.
std::string HtmlEscaped(std::string_view text);

// Card text that may hold any byte: printable ASCII as it is, the rest as \xHH, so that the
// document stays valid UTF-8.
std::string CardText(std::string_view raw);
// The two calibration initials up to the first NUL, as card text.
std::string InitialsText(const std::array<char, 2>& initials);
// What lastCalType names, as the report prints it.
std::string LastCalText(int16_t type);
std::string LocalTimeText(platform::Clock::WallTime when);

// A printed page's HTML, built piece by piece: styles inline, so that the document stands
// alone, and every text escaped on its way in.
class HtmlDocument {
 public:
  explicit HtmlDocument(const std::string& title);

  void Heading(const std::string& text);
  void Paragraph(const std::string& text);
  void BeginTable(const std::vector<std::string>& headings);
  // Cells as text, but those of columns [firstNumber, endNumber) as numbers.
  void Row(const std::vector<std::string>& cells, size_t firstNumber = 0, size_t endNumber = 0);
  // A row whose last cell is a verdict, green or red.
  void VerdictRow(std::vector<std::string> cells, bool passes);
  // A row of `label` and `blanks` lines to write on by hand: a signature, a name.
  void LinesToFill(const std::string& label, size_t blanks);
  void EndTable();
  // The whole document, closed.
  std::string Finish();

 private:
  std::string out_;
};

}  // namespace vesmer::module
