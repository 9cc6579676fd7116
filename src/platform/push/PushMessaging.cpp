/*
 * Keeps the game's push handlers, the last token and the analytics switch in one static state, and
 * passes provider events on to the handlers. The first token subscription makes the sandbox issue
 * a token, which comes back through DeliverToken. Reset clears this state and the sandbox's
 * together.
 */
#include "platform/push/PushMessaging.h"

#include <optional>
#include <vector>

#include "platform/push/sandbox/PushSandbox.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

template <class Handler>
struct Subscription {
  Ref<Component> owner;
  Handler handler;
};

struct State {
  std::vector<Subscription<PushMessaging::TokenHandler>> tokenHandlers;
  std::vector<Subscription<PushMessaging::MessageHandler>> messageHandlers;
  std::optional<std::string> token;
  bool analytics = false;
};

State& state() {
  static State s;
  return s;
}

const StaticReset reset{ResetStage::Systems, &PushMessaging::Reset};

// Calls the handlers whose owner lives, dropping the others.
template <class List, class Arg>
void CallLive(List& list, const Arg& arg) {
  std::erase_if(list, [](const auto& s) { return !s.owner; });
  const List snapshot = list;  // a handler may subscribe another
  // The owner is tested again before each call, since an earlier handler may have destroyed it.
  for (const auto& s : snapshot) {
    if (s.owner) s.handler(arg);
  }
}

}  // namespace

void PushMessaging::SubscribeTokenReceived(Ref<Component> owner, TokenHandler handler) {
  state().tokenHandlers.push_back({owner, handler});
  // A late subscriber gets the stored token at once, inside this call; otherwise the token comes
  // through DeliverToken.
  if (state().token) {
    handler(*state().token);
  } else {
    push_sandbox::IssueToken();
  }
}

void PushMessaging::SubscribeMessageReceived(Ref<Component> owner, MessageHandler handler) {
  state().messageHandlers.push_back({owner, std::move(handler)});
}

void PushMessaging::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
  push_sandbox::CheckDependencies(std::move(onDone));
}

void PushMessaging::SetAnalyticsCollectionEnabled(bool enabled) { state().analytics = enabled; }

bool PushMessaging::analyticsCollectionEnabled() { return state().analytics; }

void PushMessaging::DeliverToken(const std::string& token) {
  // Stored before the handlers run, so one subscribed from inside a handler gets this token
  // straight away. It is not in the snapshot and so is not called twice.
  state().token = token;
  CallLive(state().tokenHandlers, token);
}

void PushMessaging::DeliverMessage(const PushMessage& message) { CallLive(state().messageHandlers, message); }

void PushMessaging::Reset() {
  state() = State{};
  push_sandbox::Reset();
}

}  // namespace engine
