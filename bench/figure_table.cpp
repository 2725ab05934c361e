#include "figure_table.h"

#include <algorithm>
#include <cstdio>

namespace vesmer::bench {

std::string FigureText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value != 0 && (value < 0.01 || value >= 1e5) ? "%.3g" : "%.3f",
                value);
  std::string s = text;
  // Trailing zeros say nothing here.
  if (s.find('.') != std::string::npos && s.find('e') == std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void PrintTable(std::ostream& out, const std::vector<Figure>& figures) {
  out << "| figure | median | physical limit | ratio | goal | met |\n"
      << "|---|---|---|---|---|---|\n";
  for (const Figure& f : figures) {
    out << "| " << f.name << " | " << FigureText(f.value) << (f.unit.empty() ? "" : " " + f.unit)
        << " | " << f.limit << " | " << (f.ratio ? FigureText(*f.ratio) : "") << " | " << f.goal
        << " | " << (f.met ? (*f.met ? "yes" : "NO") : "") << " |\n";
  }
  bool notes = false;
  for (const Figure& f : figures) {
    if (f.note.empty()) continue;
    if (!notes) out << "\n";
    notes = true;
    out << "- " << f.name << ": " << f.note << "\n";
  }
}

}  // namespace vesmer::bench
