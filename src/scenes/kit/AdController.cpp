#include "scenes/kit/AdController.h"

#include "menus/DDOL.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"

namespace scenes::kit {

using namespace engine;

void EnsureAdController() {
  if (GameObject::FindWithTag("AdController")) return;
  GameObject* go = GameObject::Create("AdController");
  go->SetTag("AdController");
  // A plain persistent object: a scene that builds it again keeps only one.
  go->AddComponent<DDOL>();
  auto* ads = go->AddComponent<GoogleAdMobController>();
  ads->OnUserEarnedRewardEvent.AddListener(ads, &GoogleAdMobController::UserEarnedReward);
  // A watched video makes room for the next one.
  ads->OnAdClosedEvent.AddListener(ads, &GoogleAdMobController::RequestAndLoadRewardedAd);
}

}  // namespace scenes::kit
