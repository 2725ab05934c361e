/*
 * Builds an HTML page as one growing string and turns card values and times into text for it. The
 * constructor writes the head and opens the body, later calls append their piece to out_, and
 * Finish adds the closing tags. The caller keeps the order: rows go between BeginTable and
 * EndTable, and Finish comes last. Text from callers goes through HtmlEscaped, while tags, styles
 * and colors are fixed strings.
 */
#include "module/html_document.h"

#include <time.h>

#include <cstdio>

#include "module/field_text.h"
#include "module/messages.h"

namespace vesmer::module {
namespace {

constexpr const char* kCell = " style=\"border:1px solid #999;padding:3px 8px;text-align:left\"";
constexpr const char* kNumberCell =
    " style=\"border:1px solid #999;padding:3px 8px;text-align:right;font-family:monospace\"";
constexpr const char* kTable = " style=\"border-collapse:collapse;margin:4px 0 12px 0\"";
constexpr const char* kHeading = " style=\"font-size:13pt;margin:14px 0 4px 0\"";

}  // namespace

// Reads the input once and writes to a separate string, so the ampersand of a reference just
// written is not escaped again. Other bytes pass unchanged, so text that may not be UTF-8 has to
// go through CardText first.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Card text that may hold any byte: printable ASCII as it is, the rest as \xHH, so that the
// document stays valid UTF-8.
std::string CardText(std::string_view raw) {
  std::string text;
  for (const char c : raw) text += CharacterText(c);
  return text;
}

// The array need not hold a terminator: the loop ends at the first NUL or after both characters. A
// leading NUL gives an empty text.
std::string InitialsText(const std::array<char, 2>& initials) {
  std::string raw;
  for (const char c : initials) {
    if (c == '\0') break;
    raw += c;
  }
  return CardText(raw);
}

// A negative type becomes a large unsigned value, -1 for instance 65535, and takes the default
// branch like everything above 3.
std::string LastCalText(int16_t type) {
  switch (static_cast<uint16_t>(type)) {
    case 0: return "Hard";
    case 1: return "Y4";
    case 2: return "Soft";
    case 3: return "Button";
    default: return kNoCalibrationDone;
  }
}

std::string LocalTimeText(platform::Clock::WallTime when) {
  const std::tm local = platform::LocalTime(when);
  // With a four-digit year the date and time take 19 characters, which leaves 43 for the zone name
  // after the blank and the terminator.
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %Z", &local);
  return text;
}

HtmlDocument::HtmlDocument(const std::string& title) {
  out_ = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         HtmlEscaped(title) +
         "</title>\n</head>\n"
         "<body style=\"font-family:sans-serif;font-size:10pt;color:#000;background:#fff\">\n"
         "<h1 style=\"font-size:16pt;margin:0 0 8px 0\">" +
         HtmlEscaped(title) + "</h1>\n";
}

void HtmlDocument::Heading(const std::string& text) {
  out_ += "<h2" + std::string(kHeading) + ">" + HtmlEscaped(text) + "</h2>\n";
}

void HtmlDocument::Paragraph(const std::string& text) {
  out_ += "<p>" + HtmlEscaped(text) + "</p>\n";
}

void HtmlDocument::BeginTable(const std::vector<std::string>& headings) {
  out_ += "<table" + std::string(kTable) + ">\n";
  // An empty list gives a table without a header row, not one with an empty row.
  if (headings.empty()) return;
  out_ += "<tr>";
  for (const std::string& h : headings) {
    out_ += "<th" + std::string(kCell) + " bgcolor=\"#e8e8e8\">" + HtmlEscaped(h) + "</th>";
  }
  out_ += "</tr>\n";
}

void HtmlDocument::Row(const std::vector<std::string>& cells, size_t firstNumber,
                       size_t endNumber) {
  out_ += "<tr>";
  for (size_t i = 0; i < cells.size(); ++i) {
    // The range is half open: 1 and 3 give columns 1 and 2 the number style, and the defaults 0
    // and 0 give it to none.
    const bool number = i >= firstNumber && i < endNumber;
    out_ +=
        "<td" + std::string(number ? kNumberCell : kCell) + ">" + HtmlEscaped(cells[i]) + "</td>";
  }
  out_ += "</tr>\n";
}

void HtmlDocument::VerdictRow(std::vector<std::string> cells, bool passes) {
  const char* color = passes ? "#1a7f1a" : "#c00000";
  out_ += "<tr>";
  // The first cell is the row's label and the later ones are numbers. The verdict is added after
  // them, so a heading row needs one entry more than cells holds.
  for (size_t i = 0; i < cells.size(); ++i) {
    out_ +=
        "<td" + std::string(i > 0 ? kNumberCell : kCell) + ">" + HtmlEscaped(cells[i]) + "</td>";
  }
  out_ += "<td" + std::string(kCell) + "><b><font color=\"" + color + "\">" +
          (passes ? "PASS" : "FAIL") + "</font></b></td></tr>\n";
}

void HtmlDocument::LinesToFill(const std::string& label, size_t blanks) {
  out_ += "<tr><td" + std::string(kCell) + ">" + HtmlEscaped(label) + "</td>";
  for (size_t i = 0; i < blanks; ++i) {
    out_ += "<td style=\"padding:22px 8px 3px 8px\">______________________________</td>";
  }
  out_ += "</tr>\n";
}

void HtmlDocument::EndTable() { out_ += "</table>\n"; }

// Returns a closed copy and leaves out_ as it was, so a second call gives the same document.
std::string HtmlDocument::Finish() { return out_ + "</body>\n</html>\n"; }

}  // namespace vesmer::module
