/*
 * Puts the menu scene together and supplies the panel and icon-button helpers used by the builders
 * of its parts. BuildMainMenuScene ensures the persistent objects, creates the camera and the
 * controllers, then the canvas whose parts are wired to those controllers, and finally the splash
 * manager and the label keys. The order matters, because later steps look up objects by path or
 * take references to earlier ones.
 */
#include "scenes/mainmenu/MainMenuScene.h"

#include "menus/MainMenuManagerNew.h"
#include "menus/SplashManager.h"
#include "monetisation/IAPManeger.h"
#include "platform/render/Camera.h"
#include "scenes/kit/AdController.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/PersistentObjects.h"
#include "scenes/kit/SocialServices.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace menu_parts {

GameObject* SlidingPanel(const std::string& name, GameObject& parent, const std::string& title, Vector2 parkedAt) {
  GameObject* panel = GameObject::Create(name, &parent.transform);
  // The panel keeps its parent's full size and is merely shifted by `parkedAt`, so moving it to
  // (0, 0) makes it cover the parent exactly.
  kit::Rect(*panel, Anchor::Stretch(), parkedAt, {});
  // The card leaves a margin of 30 at the sides and 60 above and below: on a 1080x1920 parent it
  // measures 1020x1800.
  Image* card = kit::Picture("Card", *panel, kit::SpritePath("menu", "panel"), Anchor::Stretch(), {}, {-60, -120});
  card->preserveAspect = false;
  card->raycastTarget = true;  // the panel takes the taps meant for it
  Text* heading = kit::Label("Title", *panel, title, 88, Anchor::Top(), {0, -110}, {900, 130}, palette::kAccent);
  heading->bold = true;
  heading->bestFit = true;
  return panel;
}

Button* IconButton(const std::string& name, GameObject& parent, const std::string& icon, Anchor anchor,
                   Vector2 position, float size, Color face) {
  Button* button = kit::ArtButton(name, parent, "", anchor, position, {size, size}, face);
  // The icon fills 60% of the button: for a size of 150 it is inset by 60 in all and measures 90.
  kit::Picture("Icon", button->gameObject(), kit::SpritePath("menu", icon), Anchor::Stretch(), {}, {-size * 0.4f, -size * 0.4f});
  return button;
}

}  // namespace menu_parts

void BuildMainMenuScene() {
  using namespace menu_parts;
  kit::EnsureAdController();
  kit::EnsureSocialServices();
  kit::EnsureMenuMusic();
  kit::EnsureSceneLoader();
  kit::AddLocalisation();

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform.localPosition = {0, 0, -10};
  cameraObject->AddComponent<Camera>()->backgroundColor = palette::kNight;

  GameObject* managers = GameObject::Create("MenuManagers");
  auto* menu = managers->AddComponent<MainMenuButtonManager>();
  auto* panels = managers->AddComponent<MainMenu_SceneManager>();
  menu->Start_The_Game_Music = kit::EnsureStartJingle();
  managers->AddComponent<MainMenuManagerNew>();
  // The second purchase controller lives across loads; a later copy goes.
  GameObject::Create("IAPManeger")->AddComponent<IAPManeger>();

  GameObject* canvas = kit::Canvas("MenuCanvas", 0);
  Image* background = kit::Picture("Background", *canvas, kit::SpritePath("menu", "background"), Anchor::Stretch(),
                                   {}, {});
  // Shown from the start: the overlay covers it on the first visit, and a
  // tap that skips the overlay finds the menu whole.
  background->preserveAspect = false;
  GameObject* components = GameObject::Create("MainComponents", &canvas->transform);
  kit::Rect(*components, Anchor::Stretch(), {}, {});

  // This holds references, so every builder given a copy still writes to the same two components.
  const Controllers c{*menu, *panels};
  // The main screen comes before the side panels: the leaderboard looks for
  // "MainMenu/Leaderboard_Btn" under `components` and copies the name labels held by `menu`.
  BuildMainScreen(*components, c);
  BuildProfilePanel(*components, c);
  BuildSidePanels(*components, c);
  BuildPopUps(*canvas, c);
  BuildSplashOverlay();

  auto* splash = managers->AddComponent<SplashManager>();
  splash->MainComponentsRect = components->GetComponent<RectTransform>();
  splash->Background = &background->gameObject();
  // This lookup by path must follow BuildSplashOverlay, since the splash objects are not under the
  // menu's canvas.
  splash->SplashComponents = GameObject::Find("SplashCanvas/SplashComponents");

  // Labels are found by their paths, so this runs once the whole canvas is built.
  LocaliseMenuLabels(*canvas);
}

std::vector<std::string> MainMenuPictures() {
  std::vector<std::string> pictures;
  for (const char* name : {"background", "panel", "logo", "button_wide", "button_round"}) {
    pictures.push_back(kit::SpritePath("menu", name));
  }
  // Each of the seven ranks has a plain and a "_current" picture, which with the five above makes
  // 19 paths.
  for (int level = 1; level <= 7; ++level) {
    pictures.push_back(kit::SpritePath("menu", "rank_" + std::to_string(level)));
    pictures.push_back(kit::SpritePath("menu", "rank_" + std::to_string(level) + "_current"));
  }
  return pictures;
}

}  // namespace scenes
