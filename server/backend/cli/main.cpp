// tarmacrush-backend: serves the game's online features, or runs an
// operator's command on the same database. See --help.

#include <signal.h>

#include <iostream>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "common/StopSignals.h"
#include "http/BackendServer.h"

using namespace backend;

namespace {

// Serves until SIGTERM or SIGINT. The signals are taken by a thread of
// their own (blocked everywhere else), which stops the server; requests in
// flight finish and every answered write is already committed.
int Serve(const cli::Options& options, store::Games& games, store::Players& players, store::Boards& boards,
          store::Promos& promos) {
  geo::IpTable ipTable = geo::IpTable::Load(options.ipRangesFile, options.countriesFile);
  if (!ipTable.CountryByCode(options.server.localCountry)) {
    throw std::invalid_argument("--local-country " + options.server.localCountry + " is not in " +
                                options.countriesFile);
  }
  http::BackendServer server(games, players, boards, promos, ipTable, options.server);
  int port = server.Bind();
  std::cout << "listening on " << options.server.host << ":" << port << std::endl;

  server_common::RunUntilStopSignal([&] { server.Run(); }, [&] { server.Stop(); });
  std::cerr << "stopped" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  server_common::BlockStopSignals();
  signal(SIGPIPE, SIG_IGN);

  cli::Options options;
  try {
    options = cli::ParseOptions(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "tarmacrush-backend: " << error.what() << "\n" << "Try --help." << std::endl;
    return 2;
  }
  if (options.help) {
    std::cout << cli::Usage();
    return 0;
  }
  try {
    store::Storage storage(options.db, static_cast<std::size_t>(options.readers));
    store::Games games(storage, config::LoadGames(options.gamesFile));
    store::Players players(storage);
    store::Boards boards(storage);
    store::Promos promos(storage);
    if (!options.command.empty()) return cli::RunCommand(options.command, {games, boards, promos}, std::cout);
    return Serve(options, games, players, boards, promos);
  } catch (const std::invalid_argument& error) {
    std::cerr << "tarmacrush-backend: " << error.what() << std::endl;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "tarmacrush-backend: " << error.what() << std::endl;
    return 1;
  }
}
