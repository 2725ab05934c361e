#include "cli/json_output.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "module/number_format.h"

namespace vesmer::cli {

Json JsonNumber(float value) {
  if (!std::isfinite(value)) return nullptr;
  // Below 2^53 a whole float is exact as an integer; above, it keeps the float form.
  if (std::trunc(value) == value && std::fabs(value) < 9007199254740992.0f) {
    return static_cast<int64_t>(value);
  }
  // The shortest decimal of the float read as a double is written back as that decimal.
  return std::stod(module::ShortestText(value));
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes`, 0 if there is none.
size_t SequenceLength(std::string_view bytes) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;  // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string Utf8Text(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const size_t length = SequenceLength(bytes);
    if (length == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(bytes[0]));
      text += escaped;
      bytes.remove_prefix(1);
    } else {
      text += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return text;
}

namespace {

Json WithValidText(const Json& value) {
  if (value.is_string()) return Utf8Text(value.get_ref<const std::string&>());
  if (value.is_array()) {
    Json array = Json::array();
    for (const Json& element : value) array.push_back(WithValidText(element));
    return array;
  }
  if (value.is_object()) {
    Json object = Json::object();
    for (const auto& [key, member] : value.items()) object[Utf8Text(key)] = WithValidText(member);
    return object;
  }
  return value;
}

}  // namespace

std::string JsonText(const Json& value) { return WithValidText(value).dump(); }

}  // namespace vesmer::cli
