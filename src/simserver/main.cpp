// vesmer-sim: the virtual rack as an EtherNet/IP server, for integration tests and for trying
// the network path without a processor.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "platform/clock.h"
#include "simserver/command_line.h"
#include "simserver/console.h"
#include "simserver/df1_serving.h"
#include "simserver/server.h"
#include "simserver/settings.h"
#include "vesmer_version.h"

namespace {

using namespace vesmer;

constexpr int kUsageError = 2;
constexpr int kCannotListen = 1;

std::string Describe(const asio::ip::tcp::endpoint& endpoint) {
  const std::string host = endpoint.address().to_string();
  return (endpoint.address().is_v6() ? "[" + host + "]" : host) + ":" +
         std::to_string(endpoint.port());
}

int Fail(int code, const std::string& message, bool withUsage) {
  std::cerr << "vesmer-sim: " << message << "\n";
  if (withUsage) std::cerr << simserver::Usage();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::Result<simserver::CommandLine> parsed = simserver::ParseCommandLine(args);
  if (!parsed.ok()) return Fail(kUsageError, parsed.status().text(), true);
  const simserver::CommandLine& line = parsed.value();
  if (line.help) {
    std::cout << simserver::Usage();
    return 0;
  }
  if (line.version) {
    std::cout << "vesmer-sim " << kProgramVersion << "\n";
    return 0;
  }

  if (const sim::Status checked = sim::CheckRackConfig(line.rack); !checked.ok()) {
    return Fail(kUsageError, checked.text(), false);
  }
  const auto rack = std::make_shared<sim::Rack>(line.rack);

  asio::error_code ec;
  const asio::ip::address address = asio::ip::make_address(line.host, ec);
  if (ec) return Fail(kUsageError, "\"" + line.host + "\" is not an IP address", true);

  asio::io_context io;
  platform::Result<std::unique_ptr<simserver::Server>> listening = simserver::Server::Listen(
      io, rack, asio::ip::tcp::endpoint(address, line.port), platform::SystemClock());
  if (!listening.ok()) {
    return Fail(kCannotListen,
                "cannot listen on " + line.host + ":" + std::to_string(line.port) + ": " +
                    listening.status().text(),
                false);
  }
  const std::unique_ptr<simserver::Server> server = std::move(listening).value();
  simserver::StartedDf1 df1;
  if (line.df1.on) {
    platform::Result<simserver::StartedDf1> started =
        simserver::StartDf1(line.df1, rack, server->clock());
    if (!started.ok()) return Fail(kCannotListen, started.status().text(), false);
    df1 = std::move(started).value();
    server->AttachDf1Port(df1.port.get());
    std::cout << df1.path << std::endl;
  }
  for (const std::vector<std::string>& words : line.settings) {
    if (const platform::Status applied = simserver::ApplySetting(*server, words); !applied.ok()) {
      const bool forCard = words[0] == simserver::kCardWord;
      const std::string option = "--" + (forCard ? words[2] : words[0]);
      return Fail(kUsageError,
                  (forCard ? "--card " + words[1] + " " : "") + option + ": " + applied.text(),
                  false);
    }
  }

  if (!server->udpFailure().empty()) std::cerr << "vesmer-sim: " << server->udpFailure() << "\n";
  std::cout << "listening " << Describe(server->endpoint()) << std::endl;

  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const asio::error_code&, int) {
    server->Stop();
    io.stop();
  });
  std::atomic<bool> stop{false};
  std::thread console(
      [&] { simserver::RunConsole(io, *server, STDIN_FILENO, std::cout, stop); });
  io.run();
  stop = true;
  console.join();
  return 0;
}
