/*
 * A static flag that outlives scene loads picks the path in Start: the first instance to start
 * runs a timed coroutine, and later ones go straight to the end state.
 */
#include "menus/SplashManager.h"

#include "platform/log/Debug.h"
#include "platform/tween/SpriteAndUITweens.h"

using namespace engine;

void SplashManager::Start() {
  Debug::Log(std::string("StartSplashScreenForOnce") + (StartSplashScreenForOnce ? "True" : "False"));
  if (StartSplashScreenForOnce) {
    StartSplashScreenForOnce = false;
    // The flag is already cleared here, so a menu reloaded during the wait does not start the
    // sequence again.
    StartCoroutine(StartUsingSplashScreenForXSeconds());
    return;
  }
  if (Background) Background->SetActive(true);
  if (SplashComponents) SplashComponents->SetActive(false);
  if (MainComponentsRect) DOAnchorPos(*MainComponentsRect, {0, 0}, kSlideSeconds);
}

Routine SplashManager::StartUsingSplashScreenForXSeconds() {
  co_await WaitForSeconds(4);
  if (Background) Background->SetActive(true);
  co_await WaitForSeconds(2);
  if (SplashComponents) SplashComponents->SetActive(false);
}

// The overlay is a widget, so it is parked by its anchored position.
void SplashManager::SplashScreenOutANDMainMenuIn() {
  if (SplashComponents) {
    if (auto* rect = SplashComponents->GetComponent<RectTransform>()) {
      // The skip does not stop the coroutine; an overlay parked at x -7000 is still deactivated
      // when its wait ends.
      DOAnchorPos(*rect, {kOverlayParkingX, 0}, kSlideSeconds);
    }
  }
  if (MainComponentsRect) DOAnchorPos(*MainComponentsRect, {0, 0}, kSlideSeconds);
}
