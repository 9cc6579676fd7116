/*
 * Starts the check and leaves the rest to a callback, which captures nothing and so does not rely
 * on this object when the answer comes.
 */
#include "social/FirebaseNotificationController.h"

#include "platform/log/Debug.h"
#include "platform/push/PushMessaging.h"

using namespace engine;

void FirebaseNotificationController::Start() {
  Debug::Log("FirebaseNotificationController");
  PushMessaging::CheckAndFixDependenciesAsync([](DependencyStatus status) {
    Debug::Log(std::string("Push dependency check finished: ") +
               (status == DependencyStatus::Available ? "available" : "unavailable"));
    PushMessaging::SetAnalyticsCollectionEnabled(true);
  });
}
