#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vesmer::bench {

// One line of the benchmark table: a median over repeated runs, and for a speed figure its
// ratio to the physical limit measured in the same runs.
struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  std::string limit;             // what the ratio divides by, empty when there is none
  std::optional<double> ratio;   // value / limit
  std::string goal;              // as text, "" when the figure has none
  std::optional<bool> met;       // whether the goal is met
  std::string note;
};

double Median(std::vector<double> values);
// A figure's number as the table shows it: three decimals, or three digits when very small or
// large.
std::string FigureText(double value);

void PrintTable(std::ostream& out, const std::vector<Figure>& figures);

}  // namespace vesmer::bench
