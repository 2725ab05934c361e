#pragma once

#include <string>
#include <vector>

#include "module/parameter_block.h"

namespace vesmer::module {

// One named field of the parameter block as shown: integers in decimal, not-interpreted
// words in hexadecimal, characters as themselves, floats in the shortest exact form, weights
// multiplied by `factor` in the weight format of the unit the factor names.
struct FieldText {
  std::string name;
  std::string text;
};

std::vector<FieldText> FieldTexts(const ParameterBlock& block, float factor);

// The same with the unit apart: "lbs" or "kgs" for weights, that with "/count" for the weight
// per count, empty for every other field.
struct FieldValueText {
  std::string name;
  std::string value;
  std::string unit;
};

std::vector<FieldValueText> FieldValueTexts(const ParameterBlock& block, float factor);

// The fields held in pounds, written as name=value lines of a backup file.
std::string FieldLines(const ParameterBlock& block);

// A character as itself when printable, else as \xHH.
std::string CharacterText(char c);

}  // namespace vesmer::module
