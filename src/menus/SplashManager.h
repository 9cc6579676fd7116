#pragma once
// The menu's splash overlay, shown once per process: the first menu of a
// launch keeps it up for 6 s (the background shows after 4 s) and then
// removes it; every later return to the menu drops it at once and slides
// the main components in.
//
// Scene data: MainComponentsRect, SplashComponents, Background. A button
// on the overlay may be bound to SplashScreenOutANDMainMenuIn to skip it.
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

class SplashManager : public engine::Script<SplashManager> {
 public:
  engine::Ref<engine::RectTransform> MainComponentsRect;
  engine::Ref<engine::GameObject> SplashComponents;
  engine::Ref<engine::GameObject> Background;

  static inline bool StartSplashScreenForOnce = true;
  static inline engine::Ref<SplashManager> inst;

  static constexpr float kSlideSeconds = 0.5f;
  // Where the overlay goes when skipped: far off to the left.
  static constexpr float kOverlayParkingX = -7000;

  void Awake() override { inst = this; }
  void Start() override;
  void SplashScreenOutANDMainMenuIn();

 private:
  engine::Routine StartUsingSplashScreenForXSeconds();

  static inline const engine::StaticValues statics_{StartSplashScreenForOnce, inst};
};
