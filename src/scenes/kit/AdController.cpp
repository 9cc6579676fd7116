#include "scenes/kit/AdController.h"

#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"

namespace scenes::kit {

using namespace engine;

void EnsureAdController() {
  if (GameObject::FindWithTag("AdController")) return;
  GameObject* go = GameObject::Create("AdController");
  go->tag = "AdController";
  auto* ads = go->AddComponent<GoogleAdMobController>();
  ads->OnUserEarnedRewardEvent.AddListener(ads, &GoogleAdMobController::UserEarnedReward);
  // A watched video makes room for the next one.
  ads->OnAdClosedEvent.AddListener(ads, &GoogleAdMobController::RequestAndLoadRewardedAd);
}

}  // namespace scenes::kit
