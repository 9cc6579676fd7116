/*
 * Stores guest players in the database and checks who holds a device token. Writes go through the
 * shared write queue and return only after their commit, while lookups go through the storage's
 * read path. Creating a player hands out a token of which only the hash is stored, so later checks
 * hash the presented token and compare hashes. Token lookups also fill a map in memory, guarded by
 * a mutex that is not held during the query.
 */
#include "store/Players.h"

#include "security/Secrets.h"
#include "store/Boards.h"

namespace backend::store {
namespace {

// About 15 MB of remembered tokens; past that they are forgotten all at once.
constexpr std::size_t kMostRememberedTokens = 100000;

// Reads columns by position, so a query must select id, unny_id and name first, in that order;
// further columns, such as SignIn's token_hash, are ignored.
std::optional<Player> First(const storage::Rows& rows) {
  if (rows.empty()) return std::nullopt;
  return Player{rows[0].Int(0), rows[0].Text(1), rows[0].Text(2)};
}

}  // namespace

NewPlayer Players::Create(const std::string& gameId, const std::string& name) {
  // The id stays 0 until the insert below returns the database's key.
  NewPlayer created{{0, security::NewUuid(), name}, security::NewDeviceToken()};
  created.player.id = storage_.writer().Write([&](storage::Database& db) {
    return db.RunInt(
        "INSERT INTO players (game_id, unny_id, name, token_hash, created_at) VALUES ($1, $2, $3, $4, $5) "
        "RETURNING id",
        {gameId, created.player.unnyId, name, security::HashToken(created.deviceToken), NowMicros()});
  });
  return created;
}

std::optional<Identity> Players::ByToken(const std::string& gameId, const std::string& token) {
  std::string hash = security::HashToken(token);
  // The game is part of the key, so a token remembered for one game is not accepted in another.
  std::string key = gameId + '\n' + hash;
  {
    std::lock_guard lock(mutex_);
    if (auto found = identities_.find(key); found != identities_.end()) return found->second;
  }
  auto rows = storage_.Read([&](storage::Database& db) {
    return db.Run("SELECT id, unny_id FROM players WHERE token_hash = $1 AND game_id = $2", {hash, gameId});
  });
  // A miss is not remembered, so an unknown token costs a query each time.
  if (rows.empty()) return std::nullopt;
  // The name is left out because it can change; Rename therefore need not touch this map.
  Identity identity{rows[0].Int(0), rows[0].Text(1)};
  std::lock_guard lock(mutex_);
  if (identities_.size() >= kMostRememberedTokens) identities_.clear();
  // Two threads may both miss and query the same token; the second emplace then changes nothing.
  identities_.emplace(std::move(key), identity);
  return identity;
}

std::optional<Player> Players::SignIn(const std::string& gameId, const std::string& unnyId, const std::string& token) {
  return storage_.Read([&](storage::Database& db) -> std::optional<Player> {
    auto rows = db.Run("SELECT id, unny_id, name, token_hash FROM players WHERE unny_id = $1 AND game_id = $2",
                       {unnyId, gameId});
    // The empty check must come first, as rows[0] needs a row. An unknown id and a wrong token
    // give the same answer.
    if (rows.empty() || !security::SameSecret(rows[0].Text(3), security::HashToken(token))) return std::nullopt;
    return First(rows);
  });
}

std::optional<Player> Players::ByUnnyId(const std::string& gameId, const std::string& unnyId) {
  return storage_.Read([&](storage::Database& db) {
    return First(db.Run("SELECT id, unny_id, name FROM players WHERE unny_id = $1 AND game_id = $2", {unnyId, gameId}));
  });
}

std::optional<Player> Players::ByUnnyIdInAnyGame(const std::string& unnyId) {
  return storage_.Read([&](storage::Database& db) {
    return First(db.Run("SELECT id, unny_id, name FROM players WHERE unny_id = $1", {unnyId}));
  });
}

void Players::Rename(std::int64_t playerId, const std::string& name) {
  // Both statements share one transaction, so if either throws, neither the name nor the page
  // versions change.
  storage_.writer().Write([&](storage::Database& db) {
    db.Run("UPDATE players SET name = $1 WHERE id = $2", {name, playerId});
    NameChangedOnBoards(db, playerId);  // the first pages that list the player show the new name
  });
}

void Players::SetAvatar(std::int64_t playerId, std::string png) {
  storage_.writer().Write([&](storage::Database& db) {
    db.Run(
        "INSERT INTO avatars (player_id, png, updated_at) VALUES ($1, $2, $3) "
        "ON CONFLICT (player_id) DO UPDATE SET png = excluded.png, updated_at = excluded.updated_at",
        {playerId, storage::Blob{png}, NowMicros()});
  });
}

std::optional<std::string> Players::Avatar(std::int64_t playerId) {
  return storage_.Read([&](storage::Database& db) -> std::optional<std::string> {
    auto rows = db.Run("SELECT png FROM avatars WHERE player_id = $1", {playerId});
    if (rows.empty()) return std::nullopt;
    return rows[0].Text(0);
  });
}

// A token already registered moves to the player given here, so it belongs to one player at a
// time.
void Players::RegisterPushToken(std::int64_t playerId, const std::string& token) {
  storage_.writer().Write([&](storage::Database& db) {
    db.Run(
        "INSERT INTO push_tokens (token, player_id, updated_at) VALUES ($1, $2, $3) "
        "ON CONFLICT (token) DO UPDATE SET player_id = excluded.player_id, updated_at = excluded.updated_at",
        {token, playerId, NowMicros()});
  });
}

}  // namespace backend::store
