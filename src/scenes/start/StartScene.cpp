/*
 * Builds the launch screen in one pass: shared services and localisation, then the camera, then a
 * canvas holding the logo and a hidden loading animation. The Startup object carries the scripts,
 * and SplashScreenFade is handed the logo and the animation by pointer, so both have to exist
 * before it is wired. Text keys are attached last, once the labels they refer to are in place.
 */
#include "scenes/start/StartScene.h"

#include "localisation/LanguageManager2.h"
#include "localisation/MenuTextKeys.h"
#include "menus/SplashScreenFade.h"
#include "menus/StartupManager.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/PersistentObjects.h"
#include "scenes/kit/SocialServices.h"
#include "scenes/kit/SceneKit.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// A ring running down under a caption while the menu gets ready.
GameObject* SplashAnimation(GameObject& canvas) {
  GameObject* animation = GameObject::Create("SplashAnimation", &canvas.transform);
  kit::Rect(*animation, Anchor::Center(), {0, -450}, {600, 400});
  // The running time is the fade script's own constant, so changing it there changes the ring as
  // well.
  kit::CountdownRing(*animation, Anchor::Center(), {0, 60}, {200, 200}, SplashScreenFade::kSplashAnimationSeconds);
  kit::Label("Caption", *animation, "LOADING", 56, Anchor::Center(), {0, -110}, {600, 80}, palette::kMuted);
  // Built inactive so that only the logo shows at first; the fade script receives this object
  // below.
  animation->SetActive(false);
  return animation;
}

}  // namespace

void BuildStartScene() {
  kit::EnsureSceneLoader();
  kit::EnsureSocialServices();
  kit::AddLocalisation();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform.localPosition = {0, 0, -10};
  cameraObject->AddComponent<Camera>()->backgroundColor = palette::kNight;

  GameObject* canvas = kit::Canvas("StartCanvas", 0);
  Image* logo = kit::Picture("Logo", *canvas, kit::SpritePath("menu", "logo"), Anchor::Center(), {0, 150},
                             {860, 430});
  GameObject* animation = SplashAnimation(*canvas);

  GameObject* root = GameObject::Create("Startup");
  root->AddComponent<StartupManager>();
  auto* fade = root->AddComponent<SplashScreenFade>();
  fade->LogoSplashImage = logo;
  fade->SplashAnimation = animation;
  // The path follows object names down from the canvas, so renaming SplashAnimation or Caption
  // means changing it here too.
  kit::LocaliseLabels(*canvas, {{"SplashAnimation/Caption", text_keys::Loading}});
  // Its labels are all key-based; the manager puts it in the game's language.
  kit::AddLanguageManager<LanguageManager2>(*canvas, {});
}

}  // namespace scenes
