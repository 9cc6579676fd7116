/*
 * Builds a bare menu: a camera and one canvas with a title and a Play button whose tap loads the
 * "NewGamePlay" scene. The ad and social objects are ensured before the rest, so they exist even
 * when this scene is the first to run.
 */
#include "scenes/mainmenu/MainMenuPlaceholderScene.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "scenes/kit/AdController.h"
#include "scenes/kit/SocialServices.h"
#include "scenes/kit/SceneKit.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

void BuildMainMenuPlaceholderScene() {
  kit::EnsureAdController();
  kit::EnsureSocialServices();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform.localPosition = {0, 0, -10};
  camera->AddComponent<Camera>()->orthographicSize = 9;

  GameObject* canvas = kit::Canvas("MenuCanvas", 0);
  // The background covers the whole canvas, so it is taken out of tap detection and stays pure
  // decoration.
  kit::Panel("Background", *canvas, Anchor::Stretch(), {}, {}, palette::kPanel)->GetComponent<Image>()->raycastTarget =
      false;
  Text* title = kit::Label("Title", *canvas, "TARMACRUSH", 120, Anchor::Center(), {0, 300}, {1000, 200},
                           palette::kAccent);
  title->bold = true;
  Button* play = kit::TextButton("Play_Btn", *canvas, "PLAY", Anchor::Center(), {0, -100}, {600, 200}, palette::kGo);
  play->onClick.AddListener([] { SceneManager::LoadScene("NewGamePlay"); });
}

}  // namespace scenes
