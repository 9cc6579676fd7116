#pragma once
// The command line of tarmacrush-backend.

#include <optional>
#include <string>
#include <vector>

#include "http/BackendServer.h"

namespace backend::cli {

struct Options {
  http::ServerOptions server;
  std::string db = "tarmacrush-backend.db";
  std::string gamesFile;
  std::string ipRangesFile;
  std::string countriesFile;
  int readers = 8;
  bool help = false;
  std::vector<std::string> command;  // empty: serve
};

// Throws std::invalid_argument with a message for the user.
Options ParseOptions(int argc, char** argv);

std::string Usage();

}  // namespace backend::cli
