/*
 * Turns the command line into server options and a help flag, and holds the help text. Arguments
 * are read from left to right, an option that takes a value also consumes the argument after it,
 * and the first bad one ends parsing with an exception.
 */
#include "options/Options.h"

#include <stdexcept>
#include <vector>

#include "common/CommandLine.h"

namespace rooms::options {
namespace {

using server_common::ParseNumber;

void ParseListen(const std::string& text, ServerOptions& server) {
  const server_common::ListenAddress address = server_common::ParseListen(text);
  server.host = address.host;
  server.port = address.port;
}

}  // namespace

// The defaults and limits here are plain text, so they have to be changed together with the ranges
// in ParseOptions and the defaults in ServerOptions.
std::string Usage() {
  return R"(Usage: tarmacrush-rooms [OPTIONS]

Tarmacrush's room service: lobbies, rooms of players, networked objects,
remote calls and scene loads for the two-player race, over ENet (UDP).
It serves until SIGTERM or SIGINT; its first line of output is
"listening on HOST:PORT". Rooms live in memory as long as their players.

Options:
  --listen HOST:PORT     address to serve on (default 127.0.0.1:48231; port 0 picks a free one)
  --max-players N        connected players at most (default 4000, at most 4079)
  --max-rooms N          rooms at most, over every game version (default 10000)
  --peer-timeout-ms MS   silence after which a player is dropped (default 10000)
  --hello-timeout-ms MS  time a new connection has to introduce itself (default 5000)
  --seed N               seed of the random join (default: from the clock)
  -h, --help             this text
)";
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    // This stays bound to the option itself when value() advances `i`, so error messages still
    // name the option.
    const std::string& arg = args[i];
    // Takes the next argument whatever it looks like: in "--seed --help" the second word is read
    // as the seed and refused.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
    // Parsing goes on after the help flag, so a later bad argument still throws. A repeated option
    // keeps its last value.
    if (arg == "-h" || arg == "--help") options.help = true;
    else if (arg == "--listen") ParseListen(value(), options.server);
    else if (arg == "--max-players") options.server.maxPeers = static_cast<int>(ParseNumber(value(), arg, 1, 4079));
    else if (arg == "--max-rooms") options.server.maxRooms = static_cast<int>(ParseNumber(value(), arg, 1, 1000000));
    else if (arg == "--peer-timeout-ms") options.server.peerTimeoutMs = static_cast<int>(ParseNumber(value(), arg, 100, 600000));
    else if (arg == "--hello-timeout-ms") options.server.helloTimeoutMs = static_cast<int>(ParseNumber(value(), arg, 100, 600000));
    else if (arg == "--seed") options.server.seed = static_cast<std::uint64_t>(ParseNumber(value(), arg, 0, INT64_MAX));
    else throw std::invalid_argument("unknown option " + arg);
  }
  return options;
}

}  // namespace rooms::options
