/*
 * Two chained coroutines drive the start scene. Splash reads a stored flag and either leaves for
 * the run scene or paces the logo's fades, then hands over to SplashAnimationThenMenu. That one
 * loads the menu while the animation plays.
 */
#include "menus/SplashScreenFade.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

Routine SplashScreenFade::Splash() {
  const std::string first = PlayerPrefs::GetString(keys::FirstTimePlaying_Splash, prefs::kTrue);
  // An empty stored value also counts as a first launch.
  if (first == prefs::kTrue || first.empty()) {
    PlayerPrefs::SetString(keys::FirstTimePlaying_Splash, prefs::kFalse);
    if (SplashAnimation) SplashAnimation->SetActive(false);
    if (LogoSplashImage) LogoSplashImage->gameObject().SetActive(false);
    SceneManager::LoadSceneAsync("NewGamePlay");
    co_return;
  }
  if (LogoSplashImage) {
    LogoSplashImage->gameObject().SetActive(true);
    LogoSplashImage->color.a = 0;
  }
  FadeIn();
  // The tween runs on its own, so this wait keeps the fade-out from starting before the fade-in
  // ends.
  co_await WaitForSeconds(kFadeSeconds);
  FadeOut();
  co_await WaitForSeconds(kFadeSeconds);
  GoToMainMenu();
}

void SplashScreenFade::FadeIn() {
  if (LogoSplashImage) DOFade(*LogoSplashImage, 1, kFadeSeconds);
}

void SplashScreenFade::FadeOut() {
  if (LogoSplashImage) DOFade(*LogoSplashImage, 0, kFadeSeconds);
}

Routine SplashScreenFade::SplashAnimationThenMenu() {
  if (SplashAnimation) SplashAnimation->SetActive(true);
  const auto menu = SceneManager::LoadSceneAsync("MainMenu");
  // Holds the loaded menu back; otherwise it could cut the animation short.
  menu->allowSceneActivation = false;
  co_await WaitForSeconds(kSplashAnimationSeconds);
  menu->allowSceneActivation = true;
}
