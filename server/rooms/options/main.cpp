// tarmacrush-rooms: the room service of the two-player race. See --help.

#include <iostream>

#include "common/StopSignals.h"
#include "options/Options.h"

using namespace rooms;

namespace {

// Serves until SIGTERM or SIGINT, taken by a thread of their own (blocked
// everywhere else), which asks the server loop to stop.
int Serve(const options::Options& options) {
  RoomServer server(options.server);
  int port = server.Bind();
  std::cout << "listening on " << options.server.host << ":" << port << std::endl;

  server_common::RunUntilStopSignal([&] { server.Run(); }, [&] { server.Stop(); });
  const ServiceStats& stats = server.stats();
  std::cerr << "stopped: " << stats.packets << " packets, " << stats.malformed << " malformed and "
            << stats.refused << " refused" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  server_common::BlockStopSignals();

  options::Options options;
  try {
    options = options::ParseOptions(argc, argv);
  } catch (const std::invalid_argument& error) {
    std::cerr << "tarmacrush-rooms: " << error.what() << "\nTry --help." << std::endl;
    return 2;
  }
  if (options.help) {
    std::cout << options::Usage();
    return 0;
  }
  try {
    return Serve(options);
  } catch (const std::exception& error) {
    std::cerr << "tarmacrush-rooms: " << error.what() << std::endl;
    return 1;
  }
}
