#pragma once
// A textured road surface that streams by shifting its texture. A run
// starts on the best surface saved so far and shows a transition when its
// distance first reaches 100, 300, 500 and 900 (unless the saved surface is
// already that far). RoadEnable_AwardedRoadFun applies and saves the
// surface the distance has earned.
//
// Scene data: AwardedRoad (5 materials, surfaces 0 to 4), RoadTransition (4
// objects), shadow_background; optionally Road1 to Road4. The object carries
// the SpriteRenderer whose material is shown.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/state/ProcessState.h"

class BackgroundShadowParent;

class Background_Road : public engine::Script<Background_Road> {
 public:
  float offset_x = 0;
  float offset_y = 0;
  std::vector<engine::Material> AwardedRoad;
  std::vector<engine::Ref<engine::GameObject>> RoadTransition;
  // "AwardedRoad" as read at start.
  int savedRoad = 0;
  int Road1 = 100;
  int Road2 = 300;
  int Road3 = 500;
  int Road4 = 900;
  engine::Ref<BackgroundShadowParent> shadow_background;
  bool less100ForOnce = true;
  bool less300ForOnce = true;
  bool less600ForOnce = true;
  bool more600ForOnce = true;
  bool more900ForOnce = true;

  // Texture lengths per second of game time.
  static inline float speed = 0.6f;
  static inline engine::Ref<Background_Road> inst;
  static inline bool IsPasueEverything = false;

  void Start() override;
  void Update() override;

  void RoadEnable_AwardedRoadFun();

 private:
  void ShowTransitionsByDistance(int distance);
  void ShowSurface(int surface);
 private:
  static inline const engine::StaticValues statics_{speed, inst, IsPasueEverything};
};
