/*
 * Stores what was typed for each card's certificate in a single JSON object, keyed by the serial
 * number in decimal, such as "1042". Load and Remember both go through ReadAll, which parses the
 * file afresh on each call, so nothing is cached between them. Remember alters one member of the
 * parsed object and writes the whole object back.
 */
#include "module/certificate_identity.h"

#include <nlohmann/json.hpp>

#include "settings/atomic_file_write.h"
#include "settings/text_file.h"

namespace vesmer::module {
namespace {

using Json = nlohmann::json;

platform::Status Failure(const std::string& text) {
  return {platform::Layer::kSettings, kCauseIdentificationFile, text};
}

// The file's object; an empty one for a missing file.
platform::Status ReadAll(const std::string& path, Json& all) {
  const settings::TextFile file = settings::ReadTextFile(path);
  all = Json::object();
  if (file.state == settings::TextFile::State::kMissing) return {};
  if (file.state == settings::TextFile::State::kUnreadable) return Failure("cannot read " + path);
  // With exceptions off, malformed text yields a discarded value, which is no object either, so
  // one check covers bad syntax and a wrong top-level type.
  all = Json::parse(file.content, nullptr, false);
  if (!all.is_object()) {
    all = Json::object();
    return Failure(path + " holds no identification this program wrote; it is left as it is");
  }
  return {};
}

// A member that is absent or not a string reads as empty; get<std::string> would throw on another
// type.
std::string Text(const Json& card, const char* key) {
  const auto found = card.find(key);
  return found != card.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

platform::Status IdentificationFile::Load(int32_t serial, CertificateIdentity& identity) const {
  // Cleared first, so a failed read cannot leave another card's identification with the caller.
  identity = {};
  Json all;
  if (platform::Status read = ReadAll(path_, all); !read.ok()) return read;
  const auto card = all.find(std::to_string(serial));
  if (card == all.end() || !card->is_object()) return {};
  identity = {Text(*card, "site"), Text(*card, "tag"), Text(*card, "customer"),
              Text(*card, "technician")};
  return {};
}

platform::Status IdentificationFile::Remember(int32_t serial,
                                              const CertificateIdentity& identity) const {
  Json all;
  // Going on after a failure would write back an object holding this card alone.
  if (platform::Status read = ReadAll(path_, all); !read.ok()) return read;
  all[std::to_string(serial)] = {{"site", identity.site},
                                 {"tag", identity.tag},
                                 {"customer", identity.customer},
                                 {"technician", identity.technician}};
  // Typed text that is no valid UTF-8 is kept with its bad bytes replaced, not refused.
  const std::string text = all.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  if (!settings::WriteFileAtomically(path_, text).ok()) return Failure("cannot write " + path_);
  return {};
}

}  // namespace vesmer::module
