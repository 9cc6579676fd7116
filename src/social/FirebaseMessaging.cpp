/*
 * Passes push events on: Start subscribes two handlers that keep no state, and the token handler
 * looks up the current backend at the time a token arrives instead of holding on to one.
 */
#include "social/FirebaseMessaging.h"

#include "platform/log/Debug.h"
#include "platform/social/SocialBackend.h"

using namespace engine;

void FirebaseMessaging::Start() {
  Debug::Log("FirebaseMessaging");
  PushMessaging::SubscribeTokenReceived(this, &FirebaseMessaging::OnTokenReceived);
  PushMessaging::SubscribeMessageReceived(this, &FirebaseMessaging::OnMessageReceived);
}

void FirebaseMessaging::OnTokenReceived(const std::string& token) {
  Debug::Log("Received a registration token");
  SocialBackend::Current().RegisterPushToken(token);
}

void FirebaseMessaging::OnMessageReceived(const PushMessage& message) {
  Debug::Log("Received a new message from: " + message.from);
}
