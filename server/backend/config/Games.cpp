/*
 * Loads the list of games and refuses the whole file at the first bad entry, so callers get a
 * non-empty list in file order with unique ids and promo names.
 */
#include "config/Games.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace backend::config {

std::vector<Game> LoadGames(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read the games file " + path);
  std::stringstream text;
  text << file.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  // The object test has to come before the member access, because a text key on another JSON type
  // throws. A missing "games" reads as null and fails the array test.
  if (json.is_discarded() || !json.is_object() || !json["games"].is_array()) {
    throw std::runtime_error(path + ": expected {\"games\": [...]}");
  }
  static const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  static const std::regex kKey("[A-Za-z0-9+/]{20}");
  static const std::regex kPromoName("[A-Za-z0-9_]{1,64}");
  std::vector<Game> games;
  std::set<std::string> seen;
  for (const auto& entry : json["games"]) {
    // A missing member becomes empty text, which the patterns below refuse.
    Game game{entry.value("id", ""), entry.value("publicKey", ""), entry.value("promoName", "")};
    if (!std::regex_match(game.id, kUuid)) throw std::runtime_error(path + ": bad game id \"" + game.id + "\"");
    if (!std::regex_match(game.publicKey, kKey)) throw std::runtime_error(path + ": bad key of game " + game.id);
    if (!std::regex_match(game.promoName, kPromoName)) throw std::runtime_error(path + ": bad promoName of " + game.id);
    // One set serves both checks; the prefix keeps promo names apart from ids.
    if (!seen.insert(game.id).second || !seen.insert("promo:" + game.promoName).second) {
      throw std::runtime_error(path + ": game " + game.id + " or its promoName appears twice");
    }
    games.push_back(std::move(game));
  }
  if (games.empty()) throw std::runtime_error(path + ": no games");
  return games;
}

}  // namespace backend::config
