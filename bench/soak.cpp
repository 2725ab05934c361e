// vesmer-soak: thousands of transactions through the link against vesmer-sim while faults are
// injected at random, each transaction through a frame variant picked at random (module file,
// integer file, remote), all against the one rack. Every write (command 104) puts a fresh
// pattern into an area of the card's set-up image that nothing else changes; every read
// (command 105) must give back what the card can hold there. Counts: transactions that
// succeeded with exactly the card's data, transactions reported as failed, wrong data returned
// as success, server crashes, and transactions that outlasted their bound. Exit status 0 only
// when the last three are 0.
#include <chrono>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ethernet_link.h"
#include "fault_schedule.h"
#include "support/frame_variant.h"
#include "support/sim_server_process.h"

namespace {

using namespace vesmer;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kWriteImage = 104;
constexpr uint16_t kReadImage = 105;
// Not-interpreted words of the image: neither the weighing nor any command changes them.
struct Area {
  uint16_t offset;
  uint16_t length;
};
constexpr Area kAreas[] = {{4, 12}, {104, 32}};

using test_support::kVariants;
using test_support::NameOf;
using test_support::Variant;

// vesmer-sim's ladder serves its default area, N7:0, which the default settings name.
void Select(module::RunState& state, Variant variant) {
  test_support::SelectVariant(state.link.settings, variant);
}
// A transaction ends at the first read that ends past its bound; a frame waits at most about a
// second, the write's frame comes first, and the tick clock counts quarter seconds.
constexpr std::chrono::milliseconds kBoundSlack{2500};
// Every caller in the program stops at a failed transaction; the next command needs the
// operator or a timer, the live-weight poll's 200 ms at the soonest.
constexpr std::chrono::milliseconds kPauseAfterFailure{200};

struct Options {
  int transactions = 3000;
  std::optional<std::chrono::seconds> time;
  uint32_t seed = 4410;
  double faultRate = 0.08;
  int boundSeconds = 1;
  bool verbose = false;  // every wrong answer with the faults given just before it
};

struct Counts {
  int writesOk = 0;
  int readsExact = 0;
  int failed = 0;
  int wrongData = 0;
  int crashes = 0;
  int overBound = 0;
  std::chrono::milliseconds longest{0};
  std::map<Variant, int> byVariant;
};

// What the card can hold in each area: exactly one pattern after a write that succeeded,
// either of several after writes that failed (the card may have taken them or not).
class CardModel {
 public:
  std::vector<Bytes>& at(size_t area) { return possible_[area]; }
  bool Holds(size_t area, const Bytes& data) const {
    for (const Bytes& p : possible_.at(area)) {
      if (p == data) return true;
    }
    return false;
  }

 private:
  std::map<size_t, std::vector<Bytes>> possible_;
};

platform::Status RunCommand(module::RunState& state, uint16_t code, const Area& area,
                            const Bytes& data, int boundSeconds) {
  link::CommandBlock& command = state.link.mailbox.command;
  command.SetCommandCode(code);
  command.SetStartArgument(area.offset);
  command.SetLengthArgument(area.length);
  std::copy(data.begin(), data.end(), command.Data().begin());
  return state.link.transaction.RunCommand(boundSeconds);
}

Bytes Answer(const module::RunState& state, size_t length) {
  const auto data = state.link.mailbox.response.Data();
  return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--verbose") {
      options.verbose = true;
      --i;
      continue;
    }
    if (i + 1 == argc) return false;
    const std::string value = argv[i + 1];
    if (name == "--transactions") {
      options.transactions = std::stoi(value);
    } else if (name == "--seconds") {
      options.time = std::chrono::seconds(std::stoi(value));
    } else if (name == "--seed") {
      options.seed = static_cast<uint32_t>(std::stoul(value));
    } else if (name == "--fault-rate") {
      options.faultRate = std::stod(value);
    } else if (name == "--bound") {
      options.boundSeconds = std::stoi(value);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: vesmer-soak [--transactions N] [--seconds S] [--seed N] "
                 "[--fault-rate P] [--bound SECONDS] [--verbose]\n";
    return 2;
  }
  test_support::SimServerProcess sim;
  if (sim.port() == 0) {
    std::cerr << "vesmer-soak: vesmer-sim did not start\n";
    return 1;
  }
  bench::EthernetLink link(sim.port());
  if (link.Open() != 0) {
    std::cerr << "vesmer-soak: no first contact with vesmer-sim\n";
    return 1;
  }
  module::RunState& state = link.state();

  std::mt19937 random(options.seed);
  bench::FaultSchedule faults(options.seed + 1, options.faultRate);
  CardModel card;
  Counts counts;
  // What the card holds at the start, read before any fault.
  for (size_t a = 0; a < std::size(kAreas); ++a) {
    if (!RunCommand(state, kReadImage, kAreas[a], {}, options.boundSeconds).ok()) {
      std::cerr << "vesmer-soak: the first read failed\n";
      return 1;
    }
    card.at(a) = {Answer(state, kAreas[a].length)};
  }

  const auto start = Clock::now();
  int done = 0;
  std::vector<std::string> recent;  // the faults of the last few transactions, for --verbose
  Variant variant = Variant::kModuleFile;
  const auto report = [&](const char* what, const platform::Status& r) {
    if (!options.verbose) return;
    const link::ResponseBlock& answer = state.link.mailbox.response;
    // Word 1 is not interpreted by the program; vesmer-sim's card puts the command code there.
    std::cerr << "#" << done << " " << what << " (" << NameOf(variant) << "; result "
              << (r.ok() ? "ok" : r.Text())
              << "; sent code " << state.link.mailbox.command.CommandCode() << " with handshake "
              << state.link.mailbox.command.HandshakeWord() << ", answered code " << answer.Word(1)
              << " with handshake " << answer.HandshakeWord() << "), after:";
    for (const std::string& line : recent) std::cerr << " [#" << line << "]";
    std::cerr << "\n";
  };
  for (; done < options.transactions; ++done) {
    if (options.time && Clock::now() - start > *options.time) break;
    for (const std::string& command : faults.Next()) {
      if (sim.Command(command) != "ok") ++counts.crashes;
      recent.push_back(std::to_string(done) + ": " + command);
    }
    if (recent.size() > 4) recent.erase(recent.begin(), recent.end() - 4);
    const size_t a = std::uniform_int_distribution<size_t>(0, std::size(kAreas) - 1)(random);
    const Area& area = kAreas[a];
    const bool write = std::bernoulli_distribution(0.5)(random);
    variant = kVariants[std::uniform_int_distribution<size_t>(0, std::size(kVariants) - 1)(random)];
    Select(state, variant);
    ++counts.byVariant[variant];
    Bytes pattern(area.length);
    for (uint8_t& byte : pattern) byte = static_cast<uint8_t>(random());

    const auto began = Clock::now();
    const platform::Status r = RunCommand(state, write ? kWriteImage : kReadImage, area,
                                          write ? pattern : Bytes{}, options.boundSeconds);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
    counts.longest = std::max(counts.longest, took);
    if (took > std::chrono::seconds(options.boundSeconds) + kBoundSlack) ++counts.overBound;

    const link::ResponseBlock& response = state.link.mailbox.response;
    if (!r.ok()) {
      ++counts.failed;
      std::this_thread::sleep_for(kPauseAfterFailure);
      // A write that failed may still have reached the card.
      if (write) card.at(a).push_back(pattern);
    } else if (write) {
      if (response.ResultCode() == 0 && response.ResponseLength() == 0) {
        ++counts.writesOk;
        card.at(a) = {pattern};
      } else {
        ++counts.wrongData;
        report("write answered by another command's answer", r);
        card.at(a).push_back(pattern);
      }
    } else {
      const Bytes data = Answer(state, area.length);
      if (response.ResultCode() == 0 && response.ResponseLength() == area.length &&
          card.Holds(a, data)) {
        ++counts.readsExact;
        card.at(a) = {data};
      } else {
        ++counts.wrongData;
        report("read returned data the card does not hold", r);
      }
    }
  }
  for (const std::string& command : faults.EndAll()) {
    if (sim.Command(command) != "ok") ++counts.crashes;
  }
  if (!sim.running()) ++counts.crashes;

  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << "transactions: " << done << " in " << static_cast<int>(seconds) << " s (";
  for (const Variant v : kVariants) {
    std::cout << (v == kVariants[0] ? "" : ", ") << NameOf(v) << " " << counts.byVariant[v];
  }
  std::cout << ")\nfaults injected:\n";
  for (const auto& [kind, n] : faults.injected()) std::cout << "  " << kind << ": " << n << "\n";
  std::cout << "succeeded with exactly the card's data: " << counts.writesOk + counts.readsExact
            << " (" << counts.writesOk << " writes, " << counts.readsExact << " reads)\n"
            << "reported as failed: " << counts.failed << "\n"
            << "wrong data returned as success: " << counts.wrongData << "\n"
            << "crashes: " << counts.crashes << "\n"
            << "longer than their bound (" << options.boundSeconds << " s + "
            << kBoundSlack.count() << " ms): " << counts.overBound << " (longest "
            << counts.longest.count() << " ms)\n";
  return counts.wrongData == 0 && counts.crashes == 0 && counts.overBound == 0 ? 0 : 1;
}
