#pragma once
// Small building blocks the scene builders share: sprites in the world,
// trigger volumes, and the canvas widgets of the 1080x1920 reference screen.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scenes::kit {

// Paths of our art under assets/.
std::string SpritePath(const std::string& folder, const std::string& name);

// An object drawing `spritePath` (none when empty) at `position`, scaled by
// `scale`.
engine::GameObject* SpriteObject(const std::string& name, engine::Transform* parent, const std::string& spritePath,
                                 engine::Vector3 position, engine::Vector3 scale = engine::Vector3::one(),
                                 int sortingOrder = 0);

// A static trigger box carrying `tag`, `size` world units wide and high.
engine::GameObject* TriggerBox(const std::string& name, const std::string& tag, engine::Transform* parent,
                               engine::Vector3 localPosition, engine::Vector2 size);

// Widgets. Positions are in reference pixels from the anchor point.
struct Anchor {
  engine::Vector2 min{0.5f, 0.5f};
  engine::Vector2 max{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  static Anchor Center() { return {}; }
  static Anchor Top() { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}; }
  static Anchor TopLeft() { return {{0, 1}, {0, 1}, {0, 1}}; }
  static Anchor TopRight() { return {{1, 1}, {1, 1}, {1, 1}}; }
  static Anchor Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
  static Anchor Bottom() { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}; }
};

engine::GameObject* Canvas(const std::string& name, int sortingOrder);
engine::RectTransform* Rect(engine::GameObject& go, Anchor anchor, engine::Vector2 position, engine::Vector2 size);
engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, Anchor anchor, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::GameObject& parent, const std::string& text, int fontSize,
                    Anchor anchor, engine::Vector2 position, engine::Vector2 size,
                    engine::Color color = engine::Color::white(),
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Image* Picture(const std::string& name, engine::GameObject& parent, const std::string& spritePath,
                       Anchor anchor, engine::Vector2 position, engine::Vector2 size);
// A button with a coloured face and a centred caption.
engine::Button* TextButton(const std::string& name, engine::GameObject& parent, const std::string& caption,
                           Anchor anchor, engine::Vector2 position, engine::Vector2 size, engine::Color face);

// A button drawn with our button art, tinted `face`, with a centred caption.
engine::Button* ArtButton(const std::string& name, engine::GameObject& parent, const std::string& caption,
                          Anchor anchor, engine::Vector2 position, engine::Vector2 size, engine::Color face);
// A one-line text field: a dark well, the typed text ("Text") and a greyed
// placeholder ("Placeholder").
engine::InputField* TextField(const std::string& name, engine::GameObject& parent, const std::string& placeholder,
                              Anchor anchor, engine::Vector2 position, engine::Vector2 size, int characterLimit);
// A horizontal gauge from `min` to `max` in whole numbers, with its fill ("Fill").
engine::Slider* Gauge(const std::string& name, engine::GameObject& parent, Anchor anchor, engine::Vector2 position,
                      engine::Vector2 size, float min, float max, engine::Color fill);

// A masked view that scrolls up and down over a column; rows made under
// the returned column stack from its top, `spacing` apart.
engine::GameObject* ScrollingColumn(const std::string& viewName, const std::string& columnName,
                                    engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                    engine::Color shade, float spacing);
// A ring ("Ring", under `parent`) that fills round once in `seconds` and
// again, by the WaitingCircleScript it adds to `parent`.
engine::Image* CountdownRing(engine::GameObject& parent, Anchor anchor, engine::Vector2 position,
                             engine::Vector2 size, float seconds);

// Colours of the game's screens.
namespace palette {
inline constexpr engine::Color kPanel{0.08f, 0.09f, 0.14f, 0.92f};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
inline constexpr engine::Color kAccent{1.0f, 0.76f, 0.11f, 1};
inline constexpr engine::Color kGo{0.18f, 0.74f, 0.36f, 1};
inline constexpr engine::Color kStop{0.86f, 0.24f, 0.24f, 1};
inline constexpr engine::Color kCalm{0.2f, 0.47f, 0.9f, 1};
inline constexpr engine::Color kNight{0.05f, 0.07f, 0.13f, 1};
inline constexpr engine::Color kMuted{0.62f, 0.66f, 0.74f, 1};
}  // namespace palette

}  // namespace scenes::kit
