/*
 * Stands in for a push service by posting delayed tasks that call back into PushMessaging. The
 * first subscription triggers IssueToken, and its task delivers a random token and may queue one
 * test message.
 */
#include "platform/push/sandbox/PushSandbox.h"

#include <random>

#include "platform/core/MainThreadQueue.h"
#include "platform/app/Settings.h"
#include "platform/time/Time.h"

namespace engine::push_sandbox {

namespace {

// Stays true after the token has been delivered, so only Reset lets IssueToken run again.
// RefreshToken does not look at it.
bool issuing = false;

std::string FreshToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 32; ++i) {
    const auto byte = static_cast<unsigned>(device() & 0xffu);
    // High half first: the byte 0xAF adds "af", so 32 bytes give 64 characters.
    token += kHex[byte >> 4];
    token += kHex[byte & 15u];
  }
  return token;
}

double After(const char* setting, int fallbackMs) {
  return Time::unscaledTime() + Settings::GetInt(setting, fallbackMs) / 1000.0;
}

}  // namespace

void IssueToken() {
  if (issuing) return;
  issuing = true;
  MainThreadQueue::PostAt(After("push.tokenMs", 200), [] {
    PushMessaging::DeliverToken(FreshToken());
    const std::string sender = Settings::GetString("push.testMessageFrom", "");
    if (!sender.empty()) {
      // The delay counts from the token's delivery: at the default 200 ms the message is due about
      // 400 ms after IssueToken.
      MainThreadQueue::PostAt(After("push.tokenMs", 200), [sender] { DeliverTestMessage(sender, {{"kind", "test"}}); });
    }
  });
}

void RefreshToken() {
  MainThreadQueue::PostAt(After("push.tokenMs", 200), [] { PushMessaging::DeliverToken(FreshToken()); });
}

void CheckDependencies(std::function<void(DependencyStatus)> onDone) {
  MainThreadQueue::PostAt(Time::unscaledTime(), [onDone = std::move(onDone)] {
    if (onDone) onDone(DependencyStatus::Available);
  });
}

void DeliverTestMessage(const std::string& from, const std::map<std::string, std::string>& data) {
  PushMessaging::DeliverMessage({from, data});
}

void Reset() { issuing = false; }

}  // namespace engine::push_sandbox
