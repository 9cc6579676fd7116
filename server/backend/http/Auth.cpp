/*
 * Turns a request's path and headers into a game and a player, throwing an ApiError when either
 * check fails. GameOf runs first, because its result supplies the game id under which the token is
 * looked up. PlayerOf builds on OptionalPlayerOf and only adds the refusal of a missing header.
 */
#include "http/Auth.h"

#include "http/Answers.h"
#include "security/Secrets.h"

namespace backend::http {

const config::Game& GameOf(const httplib::Request& req, Services& services) {
  const config::Game* game = services.games.ById(req.matches[1].str());
  if (!game) throw NotFound("no such game");
  if (!security::SameSecret(req.get_header_value("X-Game-Key"), game->publicKey)) {
    throw NotAuthorised("missing or wrong X-Game-Key");
  }
  return *game;
}

std::optional<store::Identity> OptionalPlayerOf(const httplib::Request& req, Services& services,
                                              const config::Game& game) {
  // Only an absent header counts as signed out. The prefix match below is case-sensitive, so
  // "bearer x" is refused.
  if (!req.has_header("Authorization")) return std::nullopt;
  std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  if (!header.starts_with(kBearer)) throw NotAuthorised("the Authorization header is not a Bearer token");
  auto player = services.players.ByToken(game.id, header.substr(kBearer.size()));
  if (!player) throw NotAuthorised("unknown device token");
  return player;
}

store::Identity PlayerOf(const httplib::Request& req, Services& services, const config::Game& game) {
  auto player = OptionalPlayerOf(req, services, game);
  if (!player) throw NotAuthorised("this call needs a Bearer device token");
  return *player;
}

}  // namespace backend::http
