#pragma once
// The games the backend serves, read from its configuration file
// (games.json): each with its id, public key and promo-code name.

#include <string>
#include <vector>

namespace backend::config {

struct Game {
  std::string id;          // a UUID
  std::string publicKey;   // 20 Base64 characters, sent as X-Game-Key
  std::string promoName;   // the promo scripts' "GameName"
};

// Reads and checks the file; throws std::runtime_error with a clear message.
std::vector<Game> LoadGames(const std::string& path);

}  // namespace backend::config
