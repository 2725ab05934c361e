// vesmer-soak: thousands of transactions through the link against vesmer-sim while faults are
// injected at random, each transaction through a frame variant picked at random (module file,
// integer file, remote), all against the one rack. Every write (command 104) puts a fresh
// pattern into an area of the card's set-up image that nothing else changes; every read
// (command 105) must give back what the card can hold there. Counts: transactions that
// succeeded with exactly the card's data, transactions reported as failed, wrong data returned
// as success, server crashes, and transactions that outlasted their bound. Exit status 0 only
// when the last three are 0. With --clients 2 a second client, a link of its own as another
// program has, runs the same mix against the same card at the same time, each client in areas
// of its own: the card's lock keeps their commands apart, so neither may ever get the other's
// answer or put its bytes where the other's go.
#include <chrono>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "sim_link.h"
#include "fault_schedule.h"
#include "support/frame_variant.h"
#include "support/link_seam.h"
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
const std::vector<Area> kAreas = {{4, 12}, {104, 32}};
// The same words shared out between two clients.
const std::vector<Area> kClientAreas[] = {{{4, 6}, {104, 16}}, {{10, 6}, {120, 16}}};

using test_support::kVariants;
using test_support::NameOf;
using test_support::Variant;

// vesmer-sim's ladder serves its default area, N7:0, which the default settings name.
void Select(module::RunState& state, Variant variant) {
  test_support::SelectVariant(state.settings(), variant);
}
// A transaction ends at the first read that ends past its bound; a frame waits at most about a
// second, the write's frame comes first, and the tick clock counts quarter seconds.
constexpr std::chrono::milliseconds kBoundSlack{2500};
// Every caller in the program stops at a failed transaction; the next command needs the
// operator or a timer, the live-weight poll's 200 ms at the soonest.
constexpr std::chrono::milliseconds kPauseAfterFailure{200};
// Beside another client a transaction may first wait up to its bound for the card's lock.
constexpr int kBoundsBesideAnotherClient = 2;

struct Options {
  int transactions = 3000;
  std::optional<std::chrono::seconds> time;
  uint32_t seed = 4410;
  double faultRate = 0.08;
  int boundSeconds = 1;
  bool verbose = false;  // every wrong answer with the faults given just before it
  int clients = 1;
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
  link::CommandBlock& command = test_support::MailboxOf(state).command;
  command.SetCommandCode(code);
  command.SetStartArgument(area.offset);
  command.SetLengthArgument(area.length);
  std::copy(data.begin(), data.end(), command.Data().begin());
  return test_support::RunTransaction(state, boundSeconds);
}

Bytes Answer(module::RunState& state, size_t length) {
  const auto data = test_support::MailboxOf(state).response.Data();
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
    } else if (name == "--clients") {
      options.clients = std::stoi(value);
      if (options.clients < 1 || options.clients > 2) return false;
    } else {
      return false;
    }
  }
  return true;
}

// One client's run: its own link to vesmer-sim, its own areas of the image. Only the client
// that has `sim` injects faults.
class Client {
 public:
  Client(const Options& options, uint16_t port, std::vector<Area> areas, uint32_t seed,
         test_support::SimServerProcess* sim, int number)
      : options_(options),
        link_(port),
        areas_(std::move(areas)),
        random_(seed),
        faults_(seed + 1, options.faultRate),
        sim_(sim),
        number_(number) {}

  // First contact and what the card holds at the start, before any fault.
  bool Start() {
    if (link_.Open() != 0) {
      std::cerr << "vesmer-soak: no first contact with vesmer-sim\n";
      return false;
    }
    for (size_t a = 0; a < areas_.size(); ++a) {
      if (!RunCommand(state(), kReadImage, areas_[a], {}, options_.boundSeconds).ok()) {
        std::cerr << "vesmer-soak: the first read failed\n";
        return false;
      }
      card_.at(a) = {Answer(state(), areas_[a].length)};
    }
    return true;
  }

  void Run(Clock::time_point start) {
    const std::chrono::milliseconds allowed =
        std::chrono::seconds(options_.boundSeconds) *
            (options_.clients > 1 ? kBoundsBesideAnotherClient : 1) +
        kBoundSlack;
    for (; done_ < options_.transactions; ++done_) {
      if (options_.time && Clock::now() - start > *options_.time) break;
      if (sim_) {
        for (const std::string& command : faults_.Next()) {
          if (sim_->Command(command) != "ok") ++counts_.crashes;
          recent_.push_back(std::to_string(done_) + ": " + command);
        }
        if (recent_.size() > 4) recent_.erase(recent_.begin(), recent_.end() - 4);
      }
      const size_t a = std::uniform_int_distribution<size_t>(0, areas_.size() - 1)(random_);
      const Area& area = areas_[a];
      const bool write = std::bernoulli_distribution(0.5)(random_);
      variant_ =
          kVariants[std::uniform_int_distribution<size_t>(0, std::size(kVariants) - 1)(random_)];
      Select(state(), variant_);
      ++counts_.byVariant[variant_];
      Bytes pattern(area.length);
      for (uint8_t& byte : pattern) byte = static_cast<uint8_t>(random_());

      const auto began = Clock::now();
      const platform::Status r = RunCommand(state(), write ? kWriteImage : kReadImage, area,
                                            write ? pattern : Bytes{}, options_.boundSeconds);
      const auto took =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
      counts_.longest = std::max(counts_.longest, took);
      if (took > allowed) ++counts_.overBound;

      const link::ResponseBlock& response = test_support::MailboxOf(state()).response;
      if (!r.ok()) {
        ++counts_.failed;
        std::this_thread::sleep_for(kPauseAfterFailure);
        // A write that failed may still have reached the card.
        if (write) card_.at(a).push_back(pattern);
      } else if (write) {
        if (response.ResultCode() == 0 && response.ResponseLength() == 0) {
          ++counts_.writesOk;
          card_.at(a) = {pattern};
        } else {
          ++counts_.wrongData;
          Report("write answered by another command's answer", r);
          card_.at(a).push_back(pattern);
        }
      } else {
        const Bytes data = Answer(state(), area.length);
        if (response.ResultCode() == 0 && response.ResponseLength() == area.length &&
            card_.Holds(a, data)) {
          ++counts_.readsExact;
          card_.at(a) = {data};
        } else {
          ++counts_.wrongData;
          Report("read returned data the card does not hold", r);
        }
      }
    }
    if (sim_) {
      for (const std::string& command : faults_.EndAll()) {
        if (sim_->Command(command) != "ok") ++counts_.crashes;
      }
    }
  }

  int done() const { return done_; }
  const Counts& counts() const { return counts_; }
  const bench::FaultSchedule& faults() const { return faults_; }

 private:
  module::RunState& state() { return link_.state(); }

  void Report(const char* what, const platform::Status& r) {
    if (!options_.verbose) return;
    const link::ResponseBlock& answer = test_support::MailboxOf(state()).response;
    // Word 1 is not interpreted by the program; vesmer-sim's card puts the command code there.
    std::cerr << "client " << number_ << " #" << done_ << " " << what << " (" << NameOf(variant_)
              << "; result " << (r.ok() ? "ok" : r.Text()) << "; sent code "
              << test_support::MailboxOf(state()).command.CommandCode() << " with handshake "
              << test_support::MailboxOf(state()).command.HandshakeWord() << ", answered code "
              << answer.Word(1) << " with handshake " << answer.HandshakeWord() << "), after:";
    for (const std::string& line : recent_) std::cerr << " [#" << line << "]";
    std::cerr << "\n";
  }

  const Options& options_;
  bench::SimLink link_;
  std::vector<Area> areas_;
  std::mt19937 random_;
  bench::FaultSchedule faults_;
  test_support::SimServerProcess* sim_;
  int number_;
  CardModel card_;
  Counts counts_;
  int done_ = 0;
  Variant variant_ = Variant::kModuleFile;
  std::vector<std::string> recent_;  // the faults of the last few transactions, for --verbose
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: vesmer-soak [--transactions N] [--seconds S] [--seed N] "
                 "[--fault-rate P] [--bound SECONDS] [--clients 1|2] [--verbose]\n";
    return 2;
  }
  test_support::SimServerProcess sim;
  if (sim.port() == 0) {
    std::cerr << "vesmer-soak: vesmer-sim did not start\n";
    return 1;
  }
  std::vector<std::unique_ptr<Client>> clients;
  for (int c = 0; c < options.clients; ++c) {
    clients.push_back(std::make_unique<Client>(
        options, sim.port(), options.clients == 1 ? kAreas : kClientAreas[c],
        options.seed + 100 * static_cast<uint32_t>(c), c == 0 ? &sim : nullptr, c + 1));
    if (!clients.back()->Start()) return 1;
  }

  const auto start = Clock::now();
  std::vector<std::thread> others;
  for (size_t c = 1; c < clients.size(); ++c) {
    others.emplace_back([&client = *clients[c], start] { client.Run(start); });
  }
  clients[0]->Run(start);
  for (std::thread& other : others) other.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  Counts counts;
  int done = 0;
  for (const auto& client : clients) {
    const Counts& c = client->counts();
    done += client->done();
    counts.writesOk += c.writesOk;
    counts.readsExact += c.readsExact;
    counts.failed += c.failed;
    counts.wrongData += c.wrongData;
    counts.crashes += c.crashes;
    counts.overBound += c.overBound;
    counts.longest = std::max(counts.longest, c.longest);
    for (const auto& [v, n] : c.byVariant) counts.byVariant[v] += n;
  }
  if (!sim.running()) ++counts.crashes;

  std::cout << "transactions: " << done << " in " << static_cast<int>(seconds) << " s";
  if (options.clients > 1) {
    std::cout << " by " << options.clients << " clients at once (";
    for (size_t c = 0; c < clients.size(); ++c) {
      std::cout << (c == 0 ? "" : ", ") << clients[c]->done();
    }
    std::cout << ")";
  }
  std::cout << " (";
  for (const Variant v : kVariants) {
    std::cout << (v == kVariants[0] ? "" : ", ") << NameOf(v) << " " << counts.byVariant[v];
  }
  std::cout << ")\nfaults injected:\n";
  for (const auto& [kind, n] : clients[0]->faults().injected()) {
    std::cout << "  " << kind << ": " << n << "\n";
  }
  const int bounds = options.clients > 1 ? kBoundsBesideAnotherClient : 1;
  std::cout << "succeeded with exactly the card's data: " << counts.writesOk + counts.readsExact
            << " (" << counts.writesOk << " writes, " << counts.readsExact << " reads)\n"
            << "reported as failed: " << counts.failed << "\n"
            << "wrong data returned as success: " << counts.wrongData << "\n"
            << "crashes: " << counts.crashes << "\n"
            << "longer than their bound (" << (bounds > 1 ? std::to_string(bounds) + " x " : "")
            << options.boundSeconds << " s + " << kBoundSlack.count()
            << " ms): " << counts.overBound << " (longest " << counts.longest.count() << " ms)\n";
  return counts.wrongData == 0 && counts.crashes == 0 && counts.overBound == 0 ? 0 : 1;
}
