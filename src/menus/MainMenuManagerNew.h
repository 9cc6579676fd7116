#pragma once
// First-start work of the menu, once per process: asks the ad controller
// for a rewarded video when none is loaded, and reports the best distance
// to the leaderboard. Failures are logged and ignored.
//
// Scene data: MainPlayerImage, Top3_Images, OtherPlayerImages, PlayerRanke
// (the leaderboard's pictures and rank line, filled by the leaderboard).
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MainMenuManagerNew : public engine::Script<MainMenuManagerNew> {
 public:
  engine::Ref<engine::Image> MainPlayerImage;
  std::vector<engine::Ref<engine::Image>> Top3_Images, OtherPlayerImages;
  engine::Ref<engine::Text> PlayerRanke;

  static inline bool firstTime = true;
  static inline engine::Ref<MainMenuManagerNew> inst;

  void Awake() override { inst = this; }
  void Start() override;
  // Every image of OtherPlayerImages shows `avatar`; stops at the first failure.
  void SetOtherPlayerImages(const engine::SpritePtr& avatar);

 private:
  static inline const engine::StaticValues statics_{firstTime, inst};
};
