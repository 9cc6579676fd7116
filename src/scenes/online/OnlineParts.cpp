/*
 * Builds the common pieces of the online screens: the canvas with its camera and background, the
 * cards used as panels, and small parts to put on them. A scene calls Screen first and passes the
 * canvas on as the parent of its cards, which then hold the rest. Nothing is remembered here:
 * callers keep what is returned and bind the clicks themselves.
 */
#include "scenes/online/OnlineParts.h"

#include "platform/render/Camera.h"
#include "scenes/kit/Localise.h"

namespace scenes::online_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

GameObject* Screen(const std::string& canvasName) {
  kit::AddLocalisation();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform.localPosition = {0, 0, -10};
  cameraObject->AddComponent<Camera>()->backgroundColor = palette::kNight;
  GameObject* canvas = kit::Canvas(canvasName, 0);
  kit::Picture("Background", *canvas, kit::SpritePath("menu", "background"), Anchor::Stretch(), {}, {})
      ->preserveAspect = false;
  return canvas;
}

// The panel fills its parent, moved by `parkedAt`; at {0, 0} it is in view. It stays active while
// parked, so the offset must exceed the screen's size.
GameObject* Card(const std::string& name, GameObject& parent, const std::string& title, Vector2 parkedAt) {
  GameObject* panel = GameObject::Create(name, &parent.transform);
  kit::Rect(*panel, Anchor::Stretch(), parkedAt, {});
  // 280 shorter than the panel and 40 lower: 180 stays free at the top, where the home button ends
  // (40 + 140).
  Image* card = kit::Picture("Card", *panel, kit::SpritePath("online", "lobby_card"), Anchor::Stretch(), {0, -40},
                             {-60, -280});
  card->preserveAspect = false;
  card->raycastTarget = true;  // the panel takes the taps meant for it
  Text* heading = kit::Label("Title", *panel, title, 84, Anchor::Top(), {0, -250}, {880, 130}, palette::kAccent);
  heading->bold = true;
  heading->bestFit = true;
  return panel;
}

Button* HomeButton(const std::string& name, GameObject& parent) {
  Button* button = kit::ArtButton(name, parent, "", Anchor::TopLeft(), {40, -40}, {140, 140}, palette::kStop);
  kit::Picture("Icon", button->gameObject(), kit::SpritePath("online", "icon_home"), Anchor::Stretch(), {}, {-40, -40});
  return button;
}

// The radar is 60 smaller than the 420 holder, leaving a rim of 30 for the ring.
GameObject* SearchRing(GameObject& parent, Vector2 position) {
  GameObject* holder = GameObject::Create("SearchRing", &parent.transform);
  kit::Rect(*holder, Anchor::Center(), position, {420, 420});
  kit::Picture("Radar", *holder, kit::SpritePath("online", "radar"), Anchor::Stretch(), {}, {-60, -60});
  kit::CountdownRing(*holder, Anchor::Stretch(), {}, {}, 2);
  return holder;
}

// Starts hidden, so several messages can share one place.
GameObject* Message(const std::string& name, GameObject& parent, const std::string& text, float y) {
  Text* label = kit::Label(name, parent, text, 60, Anchor::Center(), {0, y}, {820, 260}, Color::white());
  label->wrap = true;
  label->bestFit = true;
  label->gameObject().SetActive(false);
  return &label->gameObject();
}

}  // namespace scenes::online_parts
