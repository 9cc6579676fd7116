#pragma once
// The start scene. The first launch of an installation goes straight into
// a run; every later launch fades the logo in (1 s) and out (1 s), shows
// the splash animation for 3 s and opens the main menu. The fades follow
// the time scale. Either scene is loaded asynchronously, its pictures
// decoded behind this one, so no frame stalls on them.
//
// Scene data: SplashAnimation, LogoSplashImage.
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"

class SplashScreenFade : public engine::Script<SplashScreenFade> {
 public:
  engine::Ref<engine::GameObject> SplashAnimation;
  engine::Ref<engine::Image> LogoSplashImage;

  static constexpr float kFadeSeconds = 1;
  static constexpr float kSplashAnimationSeconds = 3;

  void Start() override { StartCoroutine(Splash()); }
  void FadeIn();
  void FadeOut();
  // Shows the splash animation, then opens the menu.
  void GoToMainMenu() { StartCoroutine(SplashAnimationThenMenu()); }

 private:
  engine::Routine Splash();
  engine::Routine SplashAnimationThenMenu();
};
