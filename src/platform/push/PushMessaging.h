#pragma once
// Push messaging as the game sees it: the device's registration token and
// incoming messages as events, the dependency check, and the usage
// statistics switch. Events run on the main thread. A handler belongs to a
// component and is dropped with it, so a scene that subscribes on every
// load is not called twice.
//
// The provider here is a sandbox (sandbox/PushSandbox.h): it issues a token
// of its own shortly after the first subscription and delivers test
// messages; a phone build puts the platform's service behind the same calls.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

struct PushMessage {
  std::string from;  // the sender
  std::map<std::string, std::string> data;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

class PushMessaging {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const PushMessage& message)>;

  static void SubscribeTokenReceived(Ref<Component> owner, TokenHandler handler);
  static void SubscribeMessageReceived(Ref<Component> owner, MessageHandler handler);
  // Answers later, on the main thread.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool analyticsCollectionEnabled();

  // Providers: hand the events to the live handlers (main thread).
  static void DeliverToken(const std::string& token);
  static void DeliverMessage(const PushMessage& message);
  // Forgets handlers, the token and the switch (Engine::Reset).
  static void Reset();
};

}  // namespace engine
