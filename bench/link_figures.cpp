#include "link_figures.h"

#include <chrono>
#include <functional>
#include <stdexcept>

#include "bare_pccc_client.h"
#include "sim_link.h"
#include "module/block_transfers.h"
#include "module/command_catalogue.h"
#include "module/rack_scan.h"
#include "process_usage.h"
#include "support/sim_server_process.h"

namespace vesmer::bench {
namespace {

using test_support::SimServerProcess;
using Clock = std::chrono::steady_clock;

// A transaction is one write and one read at least, so its limit is two bare round trips;
// a parameter read is one response-block read and six chunks of two frames each.
constexpr int kTransactionFrames = 2;
constexpr int kBlockReadFrames = 1 + 6 * 2;
constexpr double kPerFrameGoal = 1.05;
constexpr double kSilentCardCpuGoal = 0.01;
constexpr double kCpuGoal = 0.02;
constexpr double kSilentMessagesGoal = 60;
// A card that answers this long after taking a command, and what its transactions may cost.
constexpr int kSlowCardMs = 20;
constexpr double kSlowCardFramesGoal = 8;
constexpr double kSlowCardLatencyGoalMs = 25;
// A remote rack whose ladder takes this long per request.
constexpr int kRemoteLadderMs = 20;
// A rack scan of slots 1 to 30 with cards in two of them: one refused response-block read per
// empty slot; per card a response-block read and three transactions (version, serial number,
// weight); last, one read where commands go.
constexpr int kRackCards = 2;
constexpr int kRackScanFrames =
    (30 - kRackCards) + kRackCards * (1 + 3 * kTransactionFrames) + 1;

double MicrosecondsEach(int count, const std::function<void()>& once) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) once();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// CPU used per second of wall time while `transaction` runs, this whole process counted.
double CpuPerSecond(const std::function<void()>& transaction) {
  const auto cpu = OwnCpuTime();
  const auto start = Clock::now();
  transaction();
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return std::chrono::duration<double>(OwnCpuTime() - cpu).count() / wall;
}

std::vector<Figure> InstantCardFigures(const LinkRuns& runs) {
  SimServerProcess sim({"--at-once", "--answer-delay", "0"});
  Require(sim.port() != 0, "vesmer-sim did not start");
  BarePcccClient bare;
  Require(bare.Connect("127.0.0.1", sim.port()), "the bare client could not register a session");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");
  module::RunState& state = link.state();

  std::vector<double> bareUs, transactionUs, transactionRatio, frames, readUs, readFrames,
      readRatio, writeUs, writeFrames;
  for (int run = 0; run < runs.runs; ++run) {
    const double roundTrip = MicrosecondsEach(runs.roundTrips, [&] {
      Require(bare.ReadN7Word(), "a bare round trip failed");
    });
    uint64_t before = link.frames();
    const double transaction = MicrosecondsEach(runs.transactions, [&] {
      Require(module::ReadWeightRecord(state).ok(), "a weight read failed");
    });
    const double framesEach = double(link.frames() - before) / runs.transactions;
    before = link.frames();
    const double read = MicrosecondsEach(runs.blockReads, [&] {
      Require(module::ReadParameterBlock(state).ok(), "a parameter read failed");
    });
    const double readFramesEach = double(link.frames() - before) / runs.blockReads;
    before = link.frames();
    const double write = MicrosecondsEach(runs.blockReads, [&] {
      Require(module::WriteParameterBlock(state, module::kPageWriteTail).ok(),
              "an unchanged block write failed");
    });
    bareUs.push_back(roundTrip);
    transactionUs.push_back(transaction);
    transactionRatio.push_back(transaction / roundTrip);
    frames.push_back(framesEach);
    readUs.push_back(read);
    readFrames.push_back(readFramesEach);
    readRatio.push_back(read / (kBlockReadFrames * roundTrip));
    writeUs.push_back(write);
    writeFrames.push_back(double(link.frames() - before) / runs.blockReads);
  }

  const double ratio = Median(transactionRatio);
  return {
      {"bare PCCC round trip (N7 word read)", Median(bareUs), "us", "", {}, "", {}, ""},
      {"RunCommand round trip (weight read)", Median(transactionUs), "us",
       "2 bare round trips (one write, one read)", ratio / kTransactionFrames, "", {},
       "a transaction is one write and one read at the least; the goal is set per frame, the "
       "next line"},
      {"RunCommand per frame", Median(transactionUs) / kTransactionFrames, "us",
       "1 bare round trip", ratio / kTransactionFrames, "<= 1.05",
       ratio / kTransactionFrames <= kPerFrameGoal,
       ""},
      {"frames per transaction", Median(frames), "", "2 (one write, one read)",
       Median(frames) / kTransactionFrames, "exactly 2", Median(frames) == kTransactionFrames, ""},
      {"full parameter read", Median(readUs), "us", "13 bare round trips", Median(readRatio), "",
       {}, ""},
      {"frames per full parameter read", Median(readFrames), "", "13", Median(readFrames) / 13,
       "exactly 13", Median(readFrames) == kBlockReadFrames, ""},
      {"no-change WriteParameterBlock", Median(writeUs), "us", "", {}, "", {}, ""},
      {"frames per no-change WriteParameterBlock", Median(writeFrames), "", "0", {}, "0",
       Median(writeFrames) == 0, ""},
  };
}

// A card that takes no command while the processor serves its messages as a processor does,
// one per scan: the transaction reads the response block back to back until its bound.
Figure SilentCardFigure(const LinkRuns& runs) {
  SimServerProcess sim({"--silent"});
  Require(sim.port() != 0, "vesmer-sim did not start");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");
  std::vector<double> cpu;
  for (int run = 0; run < runs.silentRuns; ++run) {
    cpu.push_back(CpuPerSecond([&] {
      Require(!module::ReadWeightRecord(link.state()).ok(), "a silent card answered");
    }));
  }
  const double median = Median(cpu);
  return {"CPU per second waiting on a silent card", median, "s/s", "", {}, "<= 0.01",
          median <= kSilentCardCpuGoal,
          "3-second weight read; the processor serves one message per 5 ms scan"};
}

// A station that answers nothing: each frame waits its second for the completion.
Figure SilentStationFigure(const LinkRuns& runs) {
  SimServerProcess sim({"--reply-delay", "3600000"});
  Require(sim.port() != 0, "vesmer-sim did not start");
  SimLink link(sim.port());
  link.Open();  // first contact waits its second and fails
  std::vector<double> cpu;
  for (int run = 0; run < runs.silentRuns; ++run) {
    cpu.push_back(CpuPerSecond([&] {
      Require(!module::ReadWeightRecord(link.state()).ok(), "a silent station answered");
    }));
  }
  const double median = Median(cpu);
  return {"CPU per second waiting on a silent station", median, "s/s", "", {}, "<= 0.02",
          median <= kCpuGoal, "no reply comes; the command block's frame waits 1 s"};
}

// A card that takes no command, on a link as fast as the loopback: every message is served as
// it comes, so the transaction's own pacing is all that holds its reads back.
Figure SilentCardMessagesFigure(const LinkRuns& runs) {
  SimServerProcess sim({"--silent", "--at-once"});
  Require(sim.port() != 0, "vesmer-sim did not start");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");
  std::vector<double> rates;
  for (int run = 0; run < runs.silentRuns; ++run) {
    const uint64_t before = link.frames();
    const auto start = Clock::now();
    Require(!module::ReadWeightRecord(link.state()).ok(), "a silent card answered");
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    rates.push_back(double(link.frames() - before) / wall);
  }
  const double median = Median(rates);
  return {"messages per second sent while a card is silent",
          median,
          "/s",
          "",
          {},
          "<= 60",
          median <= kSilentMessagesGoal,
          "3-second weight read; vesmer-sim serves each message as it comes"};
}

// A card that answers 20 ms after taking a command, on a link as fast as the loopback, with a
// processor scan of 1 ms so that the answer shows within a millisecond of its time.
std::vector<Figure> SlowCardFigures(const LinkRuns& runs) {
  SimServerProcess sim(
      {"--at-once", "--scan-ms", "1", "--answer-delay", std::to_string(kSlowCardMs)});
  Require(sim.port() != 0, "vesmer-sim did not start");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");
  std::vector<double> frames, latencyMs;
  for (int run = 0; run < runs.runs; ++run) {
    for (int i = 0; i < runs.slowTransactions; ++i) {
      const uint64_t before = link.frames();
      const auto start = Clock::now();
      Require(module::ReadWeightRecord(link.state()).ok(), "a weight read failed");
      latencyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      frames.push_back(double(link.frames() - before));
    }
  }
  const double medianFrames = Median(frames);
  const double medianMs = Median(latencyMs);
  return {
      {"frames per transaction, card answering after 20 ms",
       medianFrames,
       "",
       "",
       {},
       "<= 8",
       medianFrames <= kSlowCardFramesGoal,
       ""},
      {"RunCommand latency, card answering after 20 ms", medianMs, "ms", "the card's 20 ms",
       medianMs / kSlowCardMs, "<= 25 ms", medianMs <= kSlowCardLatencyGoalMs,
       "weight read; vesmer-sim serves each message as it comes, with a 1 ms scan"},
  };
}

// A card in a remote rack whose ladder takes 20 ms to carry out each remote request: what a
// whole parameter read costs through the remote frames.
std::vector<Figure> RemoteLadderFigures(const LinkRuns& runs) {
  SimServerProcess sim({"--ladder-delay", std::to_string(kRemoteLadderMs)});
  Require(sim.port() != 0, "vesmer-sim did not start");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");
  link.state().settings().RemoteUnit = 1;
  std::vector<double> readMs, readFrames;
  for (int i = 0; i < runs.slowTransactions; ++i) {
    const uint64_t before = link.frames();
    const auto start = Clock::now();
    Require(module::ReadParameterBlock(link.state()).ok(), "a remote parameter read failed");
    readMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    readFrames.push_back(double(link.frames() - before));
  }
  return {
      {"full parameter read, remote frames, ladder taking 20 ms", Median(readMs), "ms", "", {},
       "", {}, "each piece of a read and of a write has ten polls, 28 ms apart"},
      {"frames per full parameter read, remote frames, ladder taking 20 ms", Median(readFrames),
       "", "", {}, "", {}, ""},
  };
}

// vesmer-cli rack and the Comm Setup page's Rack list against a rack with cards in slots 3
// and 5, served as fast as the messages come.
std::vector<Figure> RackScanFigures(const LinkRuns& runs) {
  SimServerProcess sim({"--at-once", "--card", "3", "--answer-delay", "0", "--card", "5",
                        "--answer-delay", "0"});
  Require(sim.port() != 0, "vesmer-sim did not start");
  BarePcccClient bare;
  Require(bare.Connect("127.0.0.1", sim.port()), "the bare client could not register a session");
  SimLink link(sim.port());
  Require(link.Open() == 0, "the link could not make first contact");

  std::vector<double> scanUs, scanFrames, scanRatio;
  for (int run = 0; run < runs.runs; ++run) {
    const double roundTrip = MicrosecondsEach(runs.roundTrips, [&] {
      Require(bare.ReadN7Word(), "a bare round trip failed");
    });
    const uint64_t before = link.frames();
    const double scan = MicrosecondsEach(1, [&] {
      Require(module::ScanRack(link.state()).cards.size() == kRackCards,
              "the scan did not list both cards");
    });
    scanUs.push_back(scan);
    scanFrames.push_back(double(link.frames() - before));
    scanRatio.push_back(scan / (kRackScanFrames * roundTrip));
  }
  const std::string limit = std::to_string(kRackScanFrames) + " bare round trips";
  return {
      {"rack scan, slots 1-30, cards in 3 and 5", Median(scanUs) / 1000, "ms", limit,
       Median(scanRatio), "", {}, "vesmer-cli rack; vesmer-sim serves each message as it comes"},
      {"frames per rack scan", Median(scanFrames), "", std::to_string(kRackScanFrames),
       Median(scanFrames) / kRackScanFrames, "exactly " + std::to_string(kRackScanFrames),
       Median(scanFrames) == kRackScanFrames,
       "1 per empty slot; per card 1 read + version, serial, weight (2 each); 1 closing read"},
  };
}

// A read over vesmer-sim's DF1 line paced at `baud`, against the time its bytes take there.
struct LineRead {
  double ms = 0;
  double ratio = 0;
  uint64_t bytes = 0;
};

LineRead TimeOnTheLine(SimLink& link, int baud, int runs,
                       const std::function<module::CardStatus()>& read) {
  constexpr double kBitsPerByte = 10;
  std::vector<double> ms, ratio, bytes;
  for (int i = 0; i < runs; ++i) {
    const uint64_t before = link.LastTraced();
    const auto start = Clock::now();
    Require(read().ok(), "a read over the DF1 line failed");
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    bytes.push_back(double(link.Df1LineBytesAfter(before)));
    ratio.push_back(ms.back() / (bytes.back() * kBitsPerByte * 1000 / baud));
  }
  return {Median(ms), Median(ratio), static_cast<uint64_t>(Median(bytes))};
}

std::vector<Figure> Df1LineFigures(const LinkRuns& runs) {
  constexpr int kFast = 19200;
  constexpr int kSlow = 9600;
  constexpr double kLineGoal = 1.2;
  std::vector<Figure> figures;
  for (const int baud : {kFast, kSlow}) {
    SimServerProcess sim({"--df1", "--baud", std::to_string(baud), "--answer-delay", "0"});
    Require(!sim.df1Path().empty(), "vesmer-sim did not serve its DF1 line");
    SimLink link(sim.df1Path(), 1);
    Require(link.Open() == 0, "the link could not make first contact over the DF1 line");
    const std::string at = " at " + std::to_string(baud) + " baud";
    const LineRead weight = TimeOnTheLine(link, baud, runs.lineReads, [&] {
      return module::ReadWeightRecord(link.state());
    });
    if (baud == kFast) {
      const LineRead block = TimeOnTheLine(link, baud, runs.lineReads, [&] {
        return module::ReadParameterBlock(link.state());
      });
      figures.push_back({"DF1" + at + ": weight read", weight.ms, "ms",
                         "its " + std::to_string(weight.bytes) + " bytes on the line",
                         weight.ratio, "<= 1.2", weight.ratio <= kLineGoal,
                         "vesmer-sim --df1 --baud: each byte 10 bits, both ways; bytes counted "
                         "from the frames traced, with escapes, CRC and ACKs"});
      figures.push_back({"DF1" + at + ": full parameter read", block.ms, "ms",
                         "its " + std::to_string(block.bytes) + " bytes on the line", block.ratio,
                         "<= 1.2", block.ratio <= kLineGoal, ""});
    }
    figures.push_back({"weight polls per second a " + std::to_string(baud) + " baud line allows",
                       1000 / weight.ms, "/s", "", {}, "", {},
                       "back to back; the Live Weight page asks for 5 and takes what comes"});
  }
  return figures;
}

}  // namespace

std::vector<Figure> MeasureLink(const LinkRuns& runs) {
  std::vector<Figure> figures = InstantCardFigures(runs);
  figures.push_back(SilentCardFigure(runs));
  figures.push_back(SilentStationFigure(runs));
  figures.push_back(SilentCardMessagesFigure(runs));
  const std::vector<Figure> slow = SlowCardFigures(runs);
  figures.insert(figures.end(), slow.begin(), slow.end());
  const std::vector<Figure> rack = RackScanFigures(runs);
  figures.insert(figures.end(), rack.begin(), rack.end());
  const std::vector<Figure> remote = RemoteLadderFigures(runs);
  figures.insert(figures.end(), remote.begin(), remote.end());
  const std::vector<Figure> line = Df1LineFigures(runs);
  figures.insert(figures.end(), line.begin(), line.end());
  return figures;
}

}  // namespace vesmer::bench
