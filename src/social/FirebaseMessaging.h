#pragma once
// Registers for push messages before its first frame: logs that a
// registration token came (never the token itself) and hands it to the
// social backend, which stores it for the signed-in player (again whenever
// the service issues a new one); logs the sender of each message. The game does not act on a message's content.
#include "platform/routines/MonoBehaviour.h"
#include "platform/push/PushMessaging.h"

class FirebaseMessaging : public engine::Script<FirebaseMessaging> {
 public:
  void Start() override;
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const engine::PushMessage& message);
};
