#include "simserver/command_line.h"

#include <charconv>

#include "simserver/settings.h"

namespace vesmer::simserver {
namespace {

std::optional<int> Integer(const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// HOST:PORT, an IPv6 host in brackets.
bool ParseListen(const std::string& text, CommandLine& line) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  }
  const std::optional<int> port = Integer(text.substr(colon + 1), 0, 65535);
  if (!port) return false;
  line.host = host;
  line.port = static_cast<uint16_t>(*port);
  return true;
}

constexpr size_t kHelpColumn = 21;

bool IsOptionWord(const std::string& word) { return word.rfind("--", 0) == 0; }

}  // namespace

platform::Result<CommandLine> ParseCommandLine(std::span<const std::string> args) {
  CommandLine line;
  bool listenGiven = false;
  bool cardGiven = false;
  // A card's setting given after --card N turns that card's knob.
  std::vector<std::string> cardWords;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--listen") {
      const std::string* v = value();
      if (!v || !ParseListen(*v, line)) return SettingRefused("--listen needs HOST:PORT");
      listenGiven = true;
    } else if (IsDf1Option(arg)) {
      if (platform::Status taken = ParseDf1Option(args, i, line.df1); !taken.ok()) return taken;
    } else if (arg == "--slot" || arg == "--card") {
      const std::string* v = value();
      const std::optional<int> slot = v ? Integer(*v, 1, 30) : std::nullopt;
      if (!slot) return SettingRefused(arg + " needs a slot from 1 to 30");
      if (cardGiven) {
        line.rack.moreCardSlots.push_back(*slot);
      } else {
        line.rack.cardSlot = *slot;
      }
      cardGiven = true;
      cardWords = {std::string(kCardWord), *v};
    } else if (arg == "--scan-ms") {
      const std::string* v = value();
      const std::optional<int> ms = v ? Integer(*v, 1, 1000) : std::nullopt;
      if (!ms) return SettingRefused("--scan-ms needs a number from 1 to 1000");
      line.rack.scanPeriod = std::chrono::milliseconds(*ms);
    } else if (arg == "--ladder-file" || arg == "--ladder-word") {
      const std::string* v = value();
      const std::optional<int> n = v ? Integer(*v, 0, 255) : std::nullopt;
      if (!n) return SettingRefused(arg + " needs a number from 0 to 255");
      (arg == "--ladder-file" ? line.rack.ladderFile : line.rack.ladderWord) = *n;
    } else if (const Setting* setting = IsOptionWord(arg) ? FindSetting(arg.substr(2)) : nullptr;
               setting && setting->option) {
      std::vector<std::string> words{std::string(setting->name)};
      const size_t lead = setting->applyToCard != nullptr ? cardWords.size() : 0;
      words.insert(words.begin(), cardWords.begin(), cardWords.begin() + lead);
      while (words.size() - 1 - lead < setting->maxArguments && i + 1 < args.size() &&
             !IsOptionWord(args[i + 1])) {
        words.push_back(args[++i]);
      }
      if (words.size() - 1 - lead < setting->minArguments) {
        return SettingRefused(arg + " needs " + std::string(setting->arguments));
      }
      line.settings.push_back(std::move(words));
    } else {
      return SettingRefused("unknown option \"" + arg + "\"");
    }
  }
  if (line.df1.port.baud > 0 && !line.df1.on) return SettingRefused("--baud needs --df1");
  // Beside a serial line, EtherNet/IP keeps out of the way of another server.
  if (line.df1.on && !listenGiven) line.port = 0;
  return line;
}

std::string Usage() {
  std::string text =
      "Usage: vesmer-sim [options]\n"
      "Serves a virtual SLC 500 rack with QM-4410 cards over EtherNet/IP (PCCC).\n"
      "The first line on standard output is \"listening HOST:PORT\".\n"
      "\n"
      "  --listen HOST:PORT   where to listen (default 127.0.0.1:44818; port 0 picks one)\n"
      "  --card N             a card in slot N, 1 to 30; again for more cards (default: one\n"
      "                       card in slot 3). The card settings after it are that card's;\n"
      "                       the integer-file mailbox serves the first card\n"
      "  --slot N             the same as --card N\n"
      "  --ladder-file N      integer file of the ladder logic's area (default 7)\n"
      "  --ladder-word N      first word of that area (default 0)\n"
      "  --scan-ms N          the processor's scan period in milliseconds, 1 to 1000 (default 5)\n"
      "  --help               this text\n"
      "  --version            the version of vesmer-sim\n" +
      Df1Usage();
  auto line = [](const Setting& s, std::string_view lead) {
    std::string left = std::string(lead) + std::string(s.name);
    if (!s.arguments.empty()) left += " " + std::string(s.arguments);
    // Help beside a short name, below a long one.
    left = left.size() < kHelpColumn ? left + std::string(kHelpColumn - left.size(), ' ')
                                     : left + "\n" + std::string(kHelpColumn + 2, ' ');
    return "  " + left + std::string(s.help) + "\n";
  };
  text +=
      "\nCard and wire, as options or later as commands on standard input (a card's command\n"
      "turns the first card's knob; \"card N weight 120\" that of the card in slot N):\n";
  for (const Setting& s : AllSettings()) {
    if (s.option) text += line(s, "--");
  }
  text += "\nCommands on standard input only (each answered ok, or error and the reason):\n";
  for (const Setting& s : AllSettings()) {
    if (!s.option) text += line(s, "");
  }
  text += "  help                 this list\n";
  text += "  quit                 stop the server\n";
  return text;
}

}  // namespace vesmer::simserver
