#pragma once
// The sandbox push provider. It behaves like the real service: the token
// comes a little after the first subscription (push.tokenMs, default 200
// ms of real time), the dependency check answers "available" in a later
// frame, and a test message can be delivered: by DeliverTestMessage, or
// once after the token when the setting push.testMessageFrom names a
// sender. Tokens are 32 random bytes in hexadecimal, new for each process.
#include <functional>
#include <map>
#include <string>

#include "platform/push/PushMessaging.h"

namespace engine::push_sandbox {

// Starts issuing the token unless it is on its way or issued.
void IssueToken();
// Replaces the token with a fresh one, delivered like the first: the real
// service does this now and then, and the game must pass the new one on.
void RefreshToken();
void CheckDependencies(std::function<void(DependencyStatus)> onDone);
void DeliverTestMessage(const std::string& from, const std::map<std::string, std::string>& data = {});
void Reset();

}  // namespace engine::push_sandbox
