#pragma once
// An endless repeating scenery strip: copies of one picture stacked along y,
// with the end copy moved over to the other end as the view moves on.
//
// Sits on the object with the camera. Scene data: levels (the strip
// pictures, each with a SpriteRenderer), level_number, choke (overlap of
// neighbouring copies), scrollSpeed; TransitionTannelslevels is kept for
// the scenes and not read.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

class BackgroundBoolingManager : public engine::Script<BackgroundBoolingManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> levels;
  std::vector<engine::Ref<engine::GameObject>> TransitionTannelslevels;
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector2 screenBounds;
  float choke = 0;
  float scrollSpeed = 0;
  int level_number = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void LoadChildObjects(engine::GameObject& strip);
  void RepositionChildObjects(engine::GameObject& strip);
};
