#pragma once
// The race's road surface: its picture streams by shifting the material's
// texture, the speed dial climbs during the first seconds, and the surface
// changes by distance when the car meets a road switch (PhotonSwitchRoad).
//
// Scene data: AwardedRoad (five surfaces), speed (texture lengths per
// second); optionally Road1 to Road4. The object carries the
// SpriteRenderer whose material is shown.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class Photon_Background_Road : public engine::Script<Photon_Background_Road> {
 public:
  float offset_x = 0;
  float offset_y = 0;
  float speed = 2;
  std::vector<engine::Material> AwardedRoad;
  int Road1 = 100;
  int Road2 = 300;
  int Road3 = 500;
  int Road4 = 900;
  float speedometer = 0;
  float beginTime = 0;

  static inline engine::Ref<Photon_Background_Road> inst;

  void Start() override;
  void Update() override;
  void RoadEnable_AwardedRoadFun();

 private:
  static inline const engine::StaticValues statics_{inst};
};
