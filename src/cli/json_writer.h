#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesmer::cli {

// One JSON object whose members keep the order they were added in.
class JsonObject {
 public:
  JsonObject& AddText(std::string_view key, std::string_view text);
  JsonObject& AddInt(std::string_view key, int64_t value);
  // Written in the shortest form that reads back as the same float; NaN and infinities as null.
  JsonObject& AddNumber(std::string_view key, float value);
  JsonObject& AddBool(std::string_view key, bool value);
  JsonObject& AddNull(std::string_view key);
  JsonObject& AddObject(std::string_view key, const JsonObject& object);
  JsonObject& AddArray(std::string_view key, const std::vector<JsonObject>& objects);
  // Adds the members of `other` after these.
  JsonObject& AddMembers(const JsonObject& other);

  bool Empty() const { return members_.empty(); }
  std::string Text() const;

 private:
  JsonObject& Add(std::string_view key, std::string value);

  std::vector<std::pair<std::string, std::string>> members_;  // key, value as JSON
};

// The text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace vesmer::cli
