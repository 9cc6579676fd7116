// The overlay of the first menu of a launch: our logo over the whole
// screen with a ring running down; a tap skips it.
#include "menus/SplashManager.h"
#include "platform/ui/Canvas.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

void BuildSplashOverlay() {
  GameObject* canvas = kit::Canvas("SplashCanvas", 50);
  GameObject* overlay = kit::Panel("SplashComponents", *canvas, Anchor::Stretch(), {}, {}, palette::kNight);
  Image* art = overlay->GetComponent<Image>();
  art->sprite = Sprite::Load(kit::SpritePath("menu", "background"));
  kit::Picture("Logo", *overlay, kit::SpritePath("menu", "logo"), Anchor::Center(), {0, 250}, {800, 400});
  Text* title = kit::Label("Title", *overlay, "TARMACRUSH", 130, Anchor::Center(), {0, -60}, {1000, 170},
                           palette::kAccent);
  title->bold = true;
  kit::CountdownRing(*overlay, Anchor::Center(), {0, -400}, {180, 180}, 6);
  kit::Label("TapToSkip", *overlay, "TAP TO SKIP", 44, Anchor::Bottom(), {0, 120}, {800, 70}, palette::kMuted);
  overlay->AddComponent<Button>()->onClick.AddListener([] {
    if (SplashManager* splash = SplashManager::inst.get()) splash->SplashScreenOutANDMainMenuIn();
  });
}

}  // namespace scenes::menu_parts
