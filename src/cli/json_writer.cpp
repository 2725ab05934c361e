#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "module/number_format.h"

namespace vesmer::cli {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

JsonObject& JsonObject::Add(std::string_view key, std::string value) {
  members_.emplace_back(std::string(key), std::move(value));
  return *this;
}

JsonObject& JsonObject::AddText(std::string_view key, std::string_view text) {
  return Add(key, JsonString(text));
}

JsonObject& JsonObject::AddInt(std::string_view key, int64_t value) {
  return Add(key, std::to_string(value));
}

JsonObject& JsonObject::AddNumber(std::string_view key, float value) {
  return Add(key, std::isfinite(value) ? module::ShortestText(value) : "null");
}

JsonObject& JsonObject::AddBool(std::string_view key, bool value) {
  return Add(key, value ? "true" : "false");
}

JsonObject& JsonObject::AddNull(std::string_view key) { return Add(key, "null"); }

JsonObject& JsonObject::AddObject(std::string_view key, const JsonObject& object) {
  return Add(key, object.Text());
}

JsonObject& JsonObject::AddArray(std::string_view key, const std::vector<JsonObject>& objects) {
  std::string list = "[";
  for (size_t i = 0; i < objects.size(); ++i) list += (i ? "," : "") + objects[i].Text();
  return Add(key, list + "]");
}

JsonObject& JsonObject::AddMembers(const JsonObject& other) {
  members_.insert(members_.end(), other.members_.begin(), other.members_.end());
  return *this;
}

std::string JsonObject::Text() const {
  std::string text = "{";
  for (size_t i = 0; i < members_.size(); ++i) {
    text += (i ? "," : "") + JsonString(members_[i].first) + ":" + members_[i].second;
  }
  return text + "}";
}

}  // namespace vesmer::cli
