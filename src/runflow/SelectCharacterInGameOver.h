#pragma once
// The selected driver's still picture on the game-over panel, placed and
// sized for the shape of each driver's picture.
//
// Scene data: DriverGameOver (one picture per driver index),
// GameOverCharachterSprite (the image showing it).
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/state/ProcessState.h"

class SelectCharacterInGameOver : public engine::Script<SelectCharacterInGameOver> {
 public:
  std::vector<engine::SpritePtr> DriverGameOver;
  engine::Ref<engine::Image> GameOverCharachterSprite;
  engine::Ref<engine::RectTransform> rt;

  static inline int PlayerSelectedDriver = 0;

  void Start() override;
  // Places the picture's rectangle for drivers 0 to 7 (other indexes keep
  // the scene's placement), then shows the selected driver's picture.
  void SelectRider(int charachterNumber);
 private:
  static inline const engine::StaticValues statics_{PlayerSelectedDriver};
};
