#pragma once
// Guest players: identity, device tokens, display names, avatars and push
// registrations. A player is known by a random `unny_id`; only the holder
// of its device token can act as it. The database keeps the token's hash.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "store/Storage.h"

namespace backend::store {

struct Player {
  std::int64_t id = 0;  // the database's key
  std::string unnyId;
  std::string name;
};

// What never changes about a player: who holds a device token.
struct Identity {
  std::int64_t id = 0;
  std::string unnyId;
};

struct NewPlayer {
  Player player;
  std::string deviceToken;  // handed out once, never stored in the clear
};

class Players {
 public:
  explicit Players(Storage& storage) : storage_(storage) {}

  NewPlayer Create(const std::string& gameId, const std::string& name);
  // The player whose device token this is, in this game. Tokens are never
  // handed to another player, so a token found once is remembered and
  // costs no statement afterwards.
  std::optional<Identity> ByToken(const std::string& gameId, const std::string& token);
  // Signs an installation in again: the id and its token must match.
  std::optional<Player> SignIn(const std::string& gameId, const std::string& unnyId, const std::string& token);
  std::optional<Player> ByUnnyId(const std::string& gameId, const std::string& unnyId);
  // For the avatar pictures, which are served without a game.
  std::optional<Player> ByUnnyIdInAnyGame(const std::string& unnyId);

  void Rename(std::int64_t playerId, const std::string& name);
  void SetAvatar(std::int64_t playerId, std::string png);
  std::optional<std::string> Avatar(std::int64_t playerId);
  void RegisterPushToken(std::int64_t playerId, const std::string& token);

 private:
  Storage& storage_;
  std::mutex mutex_;
  std::unordered_map<std::string, Identity> identities_;  // by game and token hash
};

}  // namespace backend::store
