#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vesmer::cli {

// Members keep the order they were added in.
using Json = nlohmann::ordered_json;

// The shortest number that reads back as the same float: whole values without a fraction,
// NaN and infinities as null.
Json JsonNumber(float value);

// The card's bytes as valid UTF-8: well-formed sequences as they are, every other byte as \xHH,
// as the text output shows a character that is not printable.
std::string Utf8Text(std::string_view bytes);

// One line of JSON, every key and string made valid UTF-8 first.
std::string JsonText(const Json& value);

}  // namespace vesmer::cli
