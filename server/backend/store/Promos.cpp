/*
 * Hands out promo player ids and redeems codes for them. A redemption runs its checks and changes
 * inside one write: the player must be registered, the code must exist, the redemption is
 * recorded, and then one use is taken. Rewards are stored by name and translated through one
 * table, in both directions.
 */
#include "store/Promos.h"

#include <array>

#include "security/Secrets.h"

namespace backend::store {
namespace {

struct RewardNames {
  Reward reward;
  std::string_view name;
  std::string_view label;
};

// The rows must stand in the order of the Reward enum, because RewardName and RewardLabel index by
// its value: Reward::NoAds is 2 and reads the third row.
constexpr std::array<RewardNames, 4> kRewards = {{
    {Reward::Coins100, "coins100", "100 Coins"},
    {Reward::Coins50, "coins50", "50 Coins"},
    {Reward::NoAds, "noads", "NoAds"},
    {Reward::Skin, "skin", "Random skin"},
}};

// Thrown inside a write to undo it: the code's last use went to another player.
struct UsesSpent {
  Reward reward;
};

// Renaming or removing a kRewards entry that stored codes still use makes Apply and List throw
// here.
Reward StoredReward(const std::string& name) {
  auto reward = RewardFromName(name);
  if (!reward) throw storage::StorageError("unknown reward \"" + name + "\" in the database");
  return *reward;
}

}  // namespace

std::optional<Reward> RewardFromName(std::string_view name) {
  for (const auto& entry : kRewards) {
    if (entry.name == name) return entry.reward;
  }
  return std::nullopt;
}

std::string_view RewardName(Reward reward) { return kRewards[static_cast<std::size_t>(reward)].name; }
std::string_view RewardLabel(Reward reward) { return kRewards[static_cast<std::size_t>(reward)].label; }

std::int32_t Promos::RegisterPlayer(const std::string& gameId) {
  return storage_.writer().Write([&](storage::Database& db) {
    for (;;) {
      // An id already taken in this game inserts nothing and returns no row, so the loop draws
      // another. Two games may hold the same number.
      std::int32_t id = security::NewPositiveId();
      auto rows = db.Run(
          "INSERT INTO promo_players (game_id, player_id, created_at) VALUES ($1, $2, $3) "
          "ON CONFLICT (game_id, player_id) DO NOTHING RETURNING player_id",
          {gameId, std::int64_t{id}, NowMicros()});
      if (!rows.empty()) return id;
    }
  });
}

Applied Promos::Apply(const std::string& gameId, std::int64_t playerId, const std::string& code) {
  try {
    return storage_.writer().Write([&](storage::Database& db) -> Applied {
      if (db.Run("SELECT 1 FROM promo_players WHERE game_id = $1 AND player_id = $2", {gameId, playerId}).empty()) {
        return {ApplyOutcome::UnknownPlayer};
      }
      auto codes = db.Run("SELECT reward FROM promo_codes WHERE game_id = $1 AND code = $2", {gameId, code});
      if (codes.empty()) return {ApplyOutcome::NotFound};
      Reward reward = StoredReward(codes[0].Text(0));
      // The insert is also the test for an earlier redemption: on a conflict no row comes back and
      // nothing has changed, so a plain return is enough.
      auto redeemed = db.Run(
          "INSERT INTO promo_redemptions (game_id, code, player_id, redeemed_at) VALUES ($1, $2, $3, $4) "
          "ON CONFLICT (game_id, code, player_id) DO NOTHING RETURNING player_id",
          {gameId, code, playerId, NowMicros()});
      if (redeemed.empty()) return {ApplyOutcome::AlreadyUsed, reward};
      // With uses_left at 1 this leaves 0, and the next player's update matches no row. For an
      // unlimited code NULL - 1 stays NULL, so only `used` moves.
      auto counted = db.Run(
          "UPDATE promo_codes SET used = used + 1, uses_left = uses_left - 1 "
          "WHERE game_id = $1 AND code = $2 AND (uses_left IS NULL OR uses_left > 0) RETURNING used",
          {gameId, code});
      // The redemption row is already inserted at this point. Returning normally would keep it and
      // mark the code as redeemed by a player who got nothing.
      if (counted.empty()) throw UsesSpent{reward};
      return {ApplyOutcome::Applied, reward};
    });
  } catch (const UsesSpent& spent) {
    return {ApplyOutcome::AlreadyUsed, spent.reward};
  }
}

bool Promos::AddCode(const std::string& gameId, const std::string& code, Reward reward,
                     std::optional<std::int64_t> uses) {
  return storage_.writer().Write([&](storage::Database& db) {
    storage::Params params{gameId, code, std::string(RewardName(reward)), NowMicros()};
    if (uses) params.emplace_back(*uses);  // absent: NULL, any number of uses
    // Only the first statement has a $5, matching the parameter added above just when `uses` is
    // set. On a conflict the existing code keeps its reward and its counts.
    std::string_view sql =
        uses ? "INSERT INTO promo_codes (game_id, code, reward, created_at, used, uses_left) "
               "VALUES ($1, $2, $3, $4, 0, $5) ON CONFLICT (game_id, code) DO NOTHING RETURNING code"
             : "INSERT INTO promo_codes (game_id, code, reward, created_at, used, uses_left) "
               "VALUES ($1, $2, $3, $4, 0, NULL) ON CONFLICT (game_id, code) DO NOTHING RETURNING code";
    return !db.Run(sql, params).empty();
  });
}

std::vector<PromoCode> Promos::List() {
  return storage_.Read([&](storage::Database& db) {
    std::vector<PromoCode> codes;
    for (const auto& row :
         db.Run("SELECT game_id, code, reward, uses_left, used FROM promo_codes ORDER BY game_id, created_at, code")) {
      std::optional<std::int64_t> usesLeft;
      // NULL stays an empty optional, which keeps an unlimited code distinct from a used-up one,
      // whose value is 0.
      if (!row.IsNull(3)) usesLeft = row.Int(3);
      codes.push_back({row.Text(0), row.Text(1), StoredReward(row.Text(2)), usesLeft, row.Int(4)});
    }
    return codes;
  });
}

}  // namespace backend::store
