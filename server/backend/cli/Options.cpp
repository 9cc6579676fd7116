/*
 * Turns the program's arguments into an Options value and holds the help text. ParseOptions walks
 * the words once, from left to right: options it knows fill in fields, and the remaining words are
 * collected in order as the operator's command. That command is not checked here, because
 * RunCommand knows which options belong to it. Bad input is reported by throwing, before main
 * opens the database.
 */
#include "cli/Options.h"

#include <stdexcept>

#include "common/CommandLine.h"

namespace backend::cli {
namespace {

// The bounds are ints, so the narrowing cast is lossless for any number within them.
int ParseCount(const std::string& text, const std::string& option, int lowest, int highest) {
  return static_cast<int>(server_common::ParseNumber(text, option, lowest, highest));
}

void ParseListen(const std::string& text, http::ServerOptions& server) {
  const server_common::ListenAddress address = server_common::ParseListen(text);
  server.host = address.host;
  server.port = address.port;
}

}  // namespace

// The defaults are spelled out by hand in this text, so a changed default in Options, such as 8
// readers, has to be changed here too.
std::string Usage() {
  return R"(Usage: tarmacrush-backend [OPTIONS] [COMMAND]

Tarmacrush's backend: guest sign-in, leaderboards, player names and
avatars, push registration, promo codes and the IP look-up, over HTTP.
Without a command it serves until SIGTERM or SIGINT; its first line of
output is "listening on HOST:PORT".

Options:
  --listen HOST:PORT    address to serve on (default 127.0.0.1:48230; port 0 picks a free one)
  --db FILE|URL         a SQLite file (default tarmacrush-backend.db), or a PostgreSQL
                        URL postgresql://USER@HOST:PORT/DATABASE shared by several servers
  --public-url URL      where clients reach this server, for avatar addresses
                        (default http://HOST:PORT as bound)
  --local-country CC    country answered by the IP look-up for loopback and
                        private addresses (default GB)
  --games FILE          the games served (default: games.json beside the server's sources)
  --ip-ranges FILE      the IP look-up's address ranges (default: geo/ip_ranges.tsv)
  --countries FILE      the IP look-up's country names (default: geo/countries.tsv)
  --threads N           request threads (default 64)
  --readers N           database connections for reads (default 8)
  -h, --help            this text

Commands (on the same database):
  promo add CODE --reward coins100|coins50|noads|skin [--uses N] [--game NAME]
                        adds a promo code; N players may use it (default: any
                        number); NAME is the game's promo name or id (default:
                        the first game of the games file)
  promo list            lists every code with its reward and uses
  board NAME [--top N] [--game NAME]
                        prints a board's first N records (default 10), one a
                        line: rank, name, score, player id
)";
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // The data directory is a string literal joined to the file name at compile time, so these
  // defaults are fixed when the program is built. They are set before the loop so that an option
  // can replace them.
  options.gamesFile = TARMACRUSH_BACKEND_DATA_DIR "/games.json";
  options.ipRangesFile = TARMACRUSH_BACKEND_DATA_DIR "/geo/ip_ranges.tsv";
  options.countriesFile = TARMACRUSH_BACKEND_DATA_DIR "/geo/countries.tsv";
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the option's value, so the loop does not see that word as an argument of its
    // own. arg stays bound to the option itself, which is why error messages still name it after
    // the step.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      return args[++i];
    };
    // Program options are recognised after the command has begun as well, so "board NAME --db
    // FILE" still sets the database. An unknown option is refused only while the command is empty:
    // "board NAME --top 5" passes --top on, but "--top 5 board NAME" throws. Help does not end the
    // loop, so a later bad option still throws.
    if (arg == "-h" || arg == "--help") options.help = true;
    else if (arg == "--listen") ParseListen(value(), options.server);
    else if (arg == "--db") options.db = value();
    else if (arg == "--public-url") options.server.publicUrl = value();
    else if (arg == "--local-country") options.server.localCountry = value();
    else if (arg == "--games") options.gamesFile = value();
    else if (arg == "--ip-ranges") options.ipRangesFile = value();
    else if (arg == "--countries") options.countriesFile = value();
    else if (arg == "--threads") options.server.threads = ParseCount(value(), arg, 1, 1024);
    else if (arg == "--readers") options.readers = ParseCount(value(), arg, 1, 256);
    else if (arg.starts_with("--") && options.command.empty()) throw std::invalid_argument("unknown option " + arg);
    else options.command.push_back(arg);
  }
  return options;
}

}  // namespace backend::cli
