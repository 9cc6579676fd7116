#pragma once
// Promo codes and the numeric player ids of the promo-code scripts.
//
// Player ids are random rather than counted up, so that one installation
// cannot guess another's; a code is applied at most once per player, and
// only for an id the server itself handed out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Storage.h"

namespace backend::store {

enum class Reward { Coins100, Coins50, NoAds, Skin };

// "coins100", "coins50", "noads", "skin" as operators type them.
std::optional<Reward> RewardFromName(std::string_view name);
std::string_view RewardName(Reward reward);
// The reward's words in the game's answer texts ("100 Coins", "NoAds", ...).
std::string_view RewardLabel(Reward reward);

struct PromoCode {
  std::string gameId;
  std::string code;
  Reward reward = Reward::Coins100;
  std::optional<std::int64_t> usesLeft;  // none: any number of players
  std::int64_t used = 0;
};

enum class ApplyOutcome { Applied, NotFound, AlreadyUsed, UnknownPlayer };

struct Applied {
  ApplyOutcome outcome = ApplyOutcome::NotFound;
  Reward reward = Reward::Coins100;  // for Applied and AlreadyUsed
};

class Promos {
 public:
  explicit Promos(Storage& storage) : storage_(storage) {}

  std::int32_t RegisterPlayer(const std::string& gameId);
  Applied Apply(const std::string& gameId, std::int64_t playerId, const std::string& code);

  // Returns false when the game already has this code.
  bool AddCode(const std::string& gameId, const std::string& code, Reward reward, std::optional<std::int64_t> uses);
  std::vector<PromoCode> List();

 private:
  Storage& storage_;
};

}  // namespace backend::store
