/*
 * Creates one persistent object carrying the four social components, and returns early when an
 * object of that name already exists, so a scene builder can call it on each visit without making
 * duplicates.
 */
#include "scenes/kit/SocialServices.h"

#include "platform/core/GameObject.h"
#include "social/FirebaseMessaging.h"
#include "social/FirebaseNotificationController.h"
#include "social/InitializeUnnynet.h"
#include "social/MainParseJson.h"

namespace scenes::kit {

using namespace engine;

void EnsureSocialServices() {
  if (GameObject::Find("SocialServices")) return;
  GameObject* go = GameObject::Create("SocialServices");
  go->AddComponent<InitializeUnnynet>();
  go->AddComponent<MainParseJson>();
  go->AddComponent<FirebaseMessaging>();
  go->AddComponent<FirebaseNotificationController>();
  DontDestroyOnLoad(go);
}

}  // namespace scenes::kit
