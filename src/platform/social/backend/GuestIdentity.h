#pragma once
// The guest identity an installation keeps per game: the player id the
// backend issued and the secret device token that proves it. Kept in the
// preferences store; the token's key is a secret key (PlayerPrefs), so the
// run report never shows it, and the kit never logs it.
#include <optional>
#include <string>

namespace engine::social_detail {

struct GuestIdentity {
  std::string unnyId;
  std::string deviceToken;

  static std::optional<GuestIdentity> Load(const std::string& gameId);
  void Save(const std::string& gameId) const;
  static void Forget(const std::string& gameId);
};

}  // namespace engine::social_detail
