/*
 * Reads the backend's settings on construction, then in Start makes sure a guest name exists,
 * starts the kit and signs in under that name.
 */
#include "social/InitializeUnnynet.h"

#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/social/SocialBackend.h"
#include "social/GuestName.h"
#include "social/LeaderboardLog.h"

using namespace engine;

InitializeUnnynet::InitializeUnnynet()
    : _GameId(Settings::GetString("backend.gameId", "")), _PublicKey(Settings::GetString("backend.publicKey", "")) {
  // Makes the method callable by its name as a string; a renamed method needs this text kept in
  // step.
  RegisterOperation("GetRandomName", &InitializeUnnynet::GetRandomName);
}

void InitializeUnnynet::GetRandomName() { social::GetRandomName(social::kGuestNumberBelow); }

void InitializeUnnynet::Start() {
  // Has to come before the sign-in below: without a stored name, StoredGuestName would return the
  // fixed fallback, the same for every player.
  GetRandomName();
  UnnyNetConfig config;
  config.gameId = _GameId;
  config.publicKey = _PublicKey;
  config.onReady = social::LogStartUp;
  config.openAnimation = UnnyNetConfig::Edge::Left;
  config.environment = UnnyNetConfig::Environment::Production;
  config.openWithFade = true;
  config.defaultChannel = _DefaultChannel;
  SocialBackend& kit = SocialBackend::Current();
  kit.Start(config);
  kit.AuthorizeAsGuest(social::StoredGuestName());
  kit.onPlayerAuthorized = [](const PlayerAuthorizedEvent& e) {
    Debug::Log("Player authorized: id = " + e.unny_id + "; name = " + e.name + ";");
  };
}
