#pragma once

#include "cli/json_output.h"
#include "module/parameter_block.h"

namespace vesmer::cli {

// The named fields of the parameter block for JSON: numbers (weights multiplied by `factor`),
// characters as strings.
Json FieldValues(const module::ParameterBlock& block, float factor);

}  // namespace vesmer::cli
