#pragma once
// Starts the social backend's kit for the game and signs the player in as a
// guest, before its first frame. Lives on the persistent "SocialServices"
// object, so it acts once per process.
#include <string>

#include "platform/routines/MonoBehaviour.h"

class InitializeUnnynet : public engine::Script<InitializeUnnynet> {
 public:
  // Scene data; by default the production game's pair from the settings
  // backend.gameId and backend.publicKey.
  std::string _GameId;
  std::string _PublicKey;
  std::string _DefaultChannel = "announcements";

  InitializeUnnynet();
  void Start() override;
  void GetRandomName();
};
