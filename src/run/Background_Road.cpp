/*
 * Start puts the saved surface on the renderer, and Update then scrolls it and checks the distance
 * for transitions. RoadEnable_AwardedRoadFun changes the surface itself; a transition only
 * activates its object. After each change of surface the shadow is told to take the material over,
 * so that call has to come last.
 */
#include "run/Background_Road.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "prefs/Keys.h"
#include "run/BackgroundShadowParent.h"
#include "run/RequireComponent.h"
#include "run/ScoreManager.h"

using namespace engine;

namespace {
constexpr int kBestSurface = 4;
bool IsSurface(int s) { return s >= 0 && s <= kBestSurface; }
}  // namespace

void Background_Road::Start() {
  inst = this;
  savedRoad = PlayerPrefs::GetInt(prefs::keys::AwardedRoad, 0);
  // A saved number outside 0 to 4 leaves the material the scene gave the renderer.
  if (IsSurface(savedRoad)) RequireComponent<SpriteRenderer>(gameObject()).material = AwardedRoad.at(static_cast<size_t>(savedRoad));
  shadow_background->SetASParentMaterial();
}

void Background_Road::Update() {
  if (IsPasueEverything) return;
  offset_x = 0;
  // Derived from total time, not added up per frame: 10 s at speed 0.6 gives an offset of 6.
  offset_y = static_cast<float>(Time::time()) * speed;
  RequireComponent<SpriteRenderer>(gameObject()).material.mainTextureOffset = {offset_x, offset_y};
  ShowTransitionsByDistance(ScoreManager::CurrentDistanceTraveled);
}

// Each flag drops the first time its band is met, even if the saved surface suppresses the
// transition. With 2 saved, 100 and 300 show nothing, and 500 activates RoadTransition[2]. An
// out-of-range saved value suppresses none.
void Background_Road::ShowTransitionsByDistance(int d) {
  if (less100ForOnce && d < Road1) less100ForOnce = false;
  if (less300ForOnce && d >= Road1 && d < Road2) {
    less300ForOnce = false;
    if (savedRoad < 1 || savedRoad > kBestSurface) RoadTransition.at(0)->SetActive(true);
  }
  if (less600ForOnce && d >= Road2 && d < Road3) {
    less600ForOnce = false;
    if (savedRoad < 2 || savedRoad > kBestSurface) RoadTransition.at(1)->SetActive(true);
  }
  if (more600ForOnce && d >= Road3 && d < Road4) {
    more600ForOnce = false;
    if (savedRoad != 3 && savedRoad != 4) RoadTransition.at(2)->SetActive(true);
  }
  if (more900ForOnce && d >= Road4) {
    more900ForOnce = false;
    if (savedRoad != 4) RoadTransition.at(3)->SetActive(true);
  }
}

void Background_Road::ShowSurface(int surface) {
  RequireComponent<SpriteRenderer>(gameObject()).material = AwardedRoad.at(static_cast<size_t>(surface));
}

// The saved surface never goes down: 1 saved and a distance of 520 shows and stores 3, while 3
// saved and a distance of 150 keeps 3 and writes nothing. An out-of-range value is replaced by the
// earned surface.
void Background_Road::RoadEnable_AwardedRoadFun() {
  const int d = ScoreManager::CurrentDistanceTraveled;
  const int earned = d >= Road4 ? 4 : d >= Road3 ? 3 : d >= Road2 ? 2 : d >= Road1 ? 1 : 0;
  if (IsSurface(savedRoad)) {
    ShowSurface(std::max(earned, savedRoad));
    if (earned > savedRoad) PlayerPrefs::SetInt(prefs::keys::AwardedRoad, earned);
  } else {
    ShowSurface(earned);
    PlayerPrefs::SetInt(prefs::keys::AwardedRoad, earned);
  }
  shadow_background->SetASParentMaterial();
}
