#pragma once
// The operators' commands: promo codes and a look at a board, run on the
// database the server uses (also while it serves).

#include <ostream>
#include <string>
#include <vector>

#include "store/Boards.h"
#include "store/Games.h"
#include "store/Promos.h"

namespace backend::cli {

struct CommandStores {
  store::Games& games;
  store::Boards& boards;
  store::Promos& promos;
};

// Runs `command` (its words after the program's options); returns the exit
// status. Throws std::invalid_argument for a malformed command.
int RunCommand(const std::vector<std::string>& command, CommandStores stores, std::ostream& out);

}  // namespace backend::cli
