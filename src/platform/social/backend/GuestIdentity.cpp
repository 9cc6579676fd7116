/*
 * Stores a guest's id and device token in PlayerPrefs under keys that end in the game id, so each
 * game has its own guest.
 */
#include "platform/social/backend/GuestIdentity.h"

#include "platform/prefs/PlayerPrefs.h"

namespace engine::social_detail {

namespace {
std::string IdKey(const std::string& gameId) { return "UnnyNet.PlayerId." + gameId; }
std::string TokenKey(const std::string& gameId) {
  return std::string(PlayerPrefs::kSecretPrefix) + "UnnyNet.DeviceToken." + gameId;
}
}  // namespace

std::optional<GuestIdentity> GuestIdentity::Load(const std::string& gameId) {
  GuestIdentity id{PlayerPrefs::GetString(IdKey(gameId)), PlayerPrefs::GetString(TokenKey(gameId))};
  // Half an identity counts as none. Forget relies on this: it writes empty strings, which then
  // load as no identity.
  if (id.unnyId.empty() || id.deviceToken.empty()) return std::nullopt;
  return id;
}

void GuestIdentity::Save(const std::string& gameId) const {
  PlayerPrefs::SetString(TokenKey(gameId), deviceToken);
  PlayerPrefs::SetString(IdKey(gameId), unnyId);
}

void GuestIdentity::Forget(const std::string& gameId) {
  PlayerPrefs::SetString(IdKey(gameId), "");
  PlayerPrefs::SetString(TokenKey(gameId), "");
}

}  // namespace engine::social_detail
