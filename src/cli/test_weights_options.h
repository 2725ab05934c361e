#pragma once

#include <string>
#include <string_view>

#include "cli/cli_options.h"

namespace vesmer::cli {

// Whether `arg` is an option of the test with known weights; each takes a value except
// --in-service.
bool IsTestWeightsOption(std::string_view arg);
bool TestWeightsOptionTakesValue(std::string_view arg);
// Takes one such option into `options`; returns why its value is refused, or empty.
std::string TakeTestWeightsOption(std::string_view arg, std::string_view value,
                                  TestWeightsOptions& options);

}  // namespace vesmer::cli
