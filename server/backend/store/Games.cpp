/*
 * Upserts each configured game into the database at construction, then answers lookups by scanning
 * the list in memory. The pointers it returns point into that list, so they are valid only while
 * the Games object lives.
 */
#include "store/Games.h"

namespace backend::store {

Games::Games(Storage& storage, std::vector<config::Game> games) : games_(std::move(games)) {
  for (const auto& game : games_) {
    storage.writer().Write([&](storage::Database& db) {
      db.Run(
          "INSERT INTO games (id, public_key, promo_name) VALUES ($1, $2, $3) "
          "ON CONFLICT (id) DO UPDATE SET public_key = excluded.public_key, promo_name = excluded.promo_name",
          {game.id, game.publicKey, game.promoName});
    });
  }
}

const config::Game* Games::ById(std::string_view id) const {
  for (const auto& game : games_) {
    if (game.id == id) return &game;
  }
  return nullptr;
}

const config::Game* Games::ByPromoName(std::string_view name) const {
  for (const auto& game : games_) {
    if (game.promoName == name) return &game;
  }
  return nullptr;
}

const config::Game* Games::ByIdOrPromoName(std::string_view name) const {
  // An id wins over a promo name when one game's id equals another's promo name.
  const config::Game* game = ById(name);
  return game ? game : ByPromoName(name);
}

}  // namespace backend::store
