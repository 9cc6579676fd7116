#pragma once
// The games the server knows, seeded from its configuration at start and
// held in memory: every request names one.

#include <optional>
#include <vector>

#include "config/Games.h"
#include "store/Storage.h"

namespace backend::store {

class Games {
 public:
  // Writes the configured games into the database (new keys replace old).
  Games(Storage& storage, std::vector<config::Game> games);

  const config::Game* ById(std::string_view id) const;
  const config::Game* ByPromoName(std::string_view name) const;
  // The configured game named by its id or its promo name.
  const config::Game* ByIdOrPromoName(std::string_view name) const;
  const config::Game& First() const { return games_.front(); }

 private:
  std::vector<config::Game> games_;
};

}  // namespace backend::store
