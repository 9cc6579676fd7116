#pragma once
// The command line of tarmacrush-rooms.

#include <string>

#include "service/RoomServer.h"

namespace rooms::options {

struct Options {
  ServerOptions server;
  bool help = false;
};

// Throws std::invalid_argument with a message for the user.
Options ParseOptions(int argc, char** argv);

std::string Usage();

}  // namespace rooms::options
