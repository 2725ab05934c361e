#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace vesmer::module {

// What a cause means on site and what to check. An entry fits a cause of its layer whose code
// is `code` (any code when none) and whose text holds `words` (any text when empty).
struct CauseHelp {
  platform::Layer layer;
  std::optional<int32_t> code;
  std::string_view words;
  std::string_view meaning;
  std::string_view check;
};

// The first entry that fits `cause`; null for success.
const CauseHelp* FindCauseHelp(const platform::Status& cause);

// The entry of a cause as the operator gives it: its line as shown ("pccc: STS F0 EXT STS 06:
// address does not exist"), its text alone, or its layer and code ("pccc 0x06F0",
// "card:1"). Null when it names no cause.
const CauseHelp* FindCauseHelp(std::string_view given);

// Every entry, in the order they are tried.
std::span<const CauseHelp> CauseHelpEntries();

// The English text of the entry's frame or of its meaning or check, given in the reader's
// language.
using InLanguage = std::function<std::string(std::string_view english)>;

// The entry in words: "What it means: ..." and "What to check: ..." on a line each, without
// a line end after the last; each text through `inLanguage` when given, English without.
std::string CauseHelpText(const CauseHelp& help, const InLanguage& inLanguage = {});

}  // namespace vesmer::module
