/*
 * Assembles game objects from engine components, so that scene builders state little more than
 * names, places and colours. World objects come from SpriteObject and TriggerBox. Widgets get
 * their anchors from Rect, and the buttons, text fields, gauges and scrolling views are composed
 * from Panel, Label and Picture. Nothing is remembered between calls: building the same name twice
 * makes two objects.
 */
#include "scenes/kit/SceneKit.h"

#include "menus/WaitingCircleScript.h"
#include "platform/physics/Colliders3D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace scenes::kit {

using namespace engine;

std::string SpritePath(const std::string& folder, const std::string& name) {
  return "sprites/" + folder + "/" + name + ".svg";
}

GameObject* SpriteObject(const std::string& name, Transform* parent, const std::string& spritePath, Vector3 position,
                         Vector3 scale, int sortingOrder) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform.localPosition = position;
  go->transform.localScale = scale;
  auto* renderer = go->AddComponent<SpriteRenderer>();
  if (!spritePath.empty()) renderer->sprite = Sprite::Load(spritePath);
  renderer->sortingOrder = sortingOrder;
  return go;
}

GameObject* TriggerBox(const std::string& name, const std::string& tag, Transform* parent, Vector3 localPosition,
                       Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag(tag);
  go->transform.localPosition = localPosition;
  auto* box = go->AddComponent<BoxCollider>();
  box->isTrigger = true;
  // The caller gives only width and height; the depth of 1 gives the box a thickness along z.
  box->size = {size.x, size.y, 1};
  return go;
}

GameObject* Canvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  // The engine's type needs its full name here, because this function's own name hides it inside
  // the namespace.
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  go->AddComponent<RectTransform>();
  return go;
}

// What `size` means depends on the anchors. With both anchors at one point it is the widget's own
// size; with Anchor::Stretch() it is added to the parent's size, so {} fills the parent and {-30,
// -10} inside a 400x140 button gives 370x130.
RectTransform* Rect(GameObject& go, Anchor anchor, Vector2 position, Vector2 size) {
  auto* rt = go.GetComponent<RectTransform>();
  // An object that already has a RectTransform is laid out again instead of receiving a second
  // one.
  if (!rt) rt = go.AddComponent<RectTransform>();
  rt->anchorMin = anchor.min;
  rt->anchorMax = anchor.max;
  rt->pivot = anchor.pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

GameObject* Panel(const std::string& name, GameObject& parent, Anchor anchor, Vector2 position, Vector2 size,
                  Color color) {
  GameObject* go = GameObject::Create(name, &parent.transform);
  Rect(*go, anchor, position, size);
  go->AddComponent<Image>()->color = color;
  return go;
}

Text* Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize, Anchor anchor,
            Vector2 position, Vector2 size, Color color, TextAnchor alignment) {
  GameObject* go = GameObject::Create(name, &parent.transform);
  Rect(*go, anchor, position, size);
  auto* label = go->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  // Captions ignore taps, so a label lying over a button does not take the tap from the button's
  // face.
  label->raycastTarget = false;
  return label;
}

Image* Picture(const std::string& name, GameObject& parent, const std::string& spritePath, Anchor anchor,
               Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform);
  Rect(*go, anchor, position, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Sprite::Load(spritePath);
  // The picture keeps its proportions inside the given box; a caller that wants it stretched, like
  // the menu's background, turns this off afterwards. Taps pass through it for the same reason as
  // with Label.
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

Button* TextButton(const std::string& name, GameObject& parent, const std::string& caption, Anchor anchor,
                   Vector2 position, Vector2 size, Color face) {
  GameObject* go = Panel(name, parent, anchor, position, size, face);
  Label("Text", *go, caption, 56, Anchor::Stretch(), {}, {}, Color::white())->bold = true;
  return go->AddComponent<Button>();
}

}  // namespace scenes::kit

namespace scenes::kit {

Button* ArtButton(const std::string& name, GameObject& parent, const std::string& caption, Anchor anchor,
                  Vector2 position, Vector2 size, Color face) {
  GameObject* go = Panel(name, parent, anchor, position, size, face);
  // The shape follows from the proportions: 120x120 is round since 120 < 192, while 400x140 is
  // wide since 400 is not below 224.
  const bool round = size.x < size.y * 1.6f;
  go->GetComponent<Image>()->sprite = Sprite::Load(SpritePath("menu", round ? "button_round" : "button_wide"));
  // With an empty caption no "Text" child is made, which leaves the face free for an icon.
  if (!caption.empty()) {
    // The font takes 42% of the height, cut to a whole number and capped at 56: a height of 120
    // gives 50, while 140 would give 58.8 and so gets 56. Best fit may shrink a long caption down
    // to 24.
    Text* label = Label("Text", *go, caption, static_cast<int>(std::min(56.0f, size.y * 0.42f)), Anchor::Stretch(),
                        {}, {-30, -10}, Color::white());
    label->bold = true;
    label->bestFit = true;
    label->minSize = 24;
  }
  return go->AddComponent<Button>();
}

InputField* TextField(const std::string& name, GameObject& parent, const std::string& placeholder, Anchor anchor,
                      Vector2 position, Vector2 size, int characterLimit) {
  GameObject* go = Panel(name, parent, anchor, position, size, palette::kNight);
  // Text and placeholder share the same inset of 20 at the left and right, so the typed text
  // starts exactly where the hint stood.
  Text* shown = Label("Text", *go, "", 56, Anchor::Stretch(), {}, {-40, 0}, Color::white(), TextAnchor::MiddleLeft);
  Text* hint = Label("Placeholder", *go, placeholder, 56, Anchor::Stretch(), {}, {-40, 0}, palette::kMuted,
                     TextAnchor::MiddleLeft);
  auto* field = go->AddComponent<engine::InputField>();
  field->textComponent = shown;
  field->placeholder = hint;
  field->characterLimit = characterLimit;
  return field;
}

Slider* Gauge(const std::string& name, GameObject& parent, Anchor anchor, Vector2 position, Vector2 size, float min,
              float max, Color fill) {
  GameObject* go = Panel(name, parent, anchor, position, size, palette::kNight);
  // The gauge only displays a value, so neither its well nor its fill takes taps.
  go->GetComponent<Image>()->raycastTarget = false;
  GameObject* bar = Panel("Fill", *go, Anchor::Stretch(), {}, {}, fill);
  bar->GetComponent<Image>()->raycastTarget = false;
  auto* slider = go->AddComponent<engine::Slider>();
  slider->minValue = min;
  slider->maxValue = max;
  slider->wholeNumbers = true;
  // The slider shows its value by resizing this rectangle, which is why the fill is a child of the
  // well.
  slider->fillRect = bar->GetComponent<RectTransform>();
  return slider;
}

GameObject* ScrollingColumn(const std::string& viewName, const std::string& columnName, GameObject& parent,
                            Vector2 position, Vector2 size, Color shade, float spacing) {
  GameObject* view = Panel(viewName, parent, Anchor::Center(), position, size, shade);
  view->AddComponent<RectMask2D>();
  GameObject* column = GameObject::Create(columnName, &view->transform);
  // The column hangs from the view's top edge, so rows extend downwards. It starts at the view's
  // size, and its parent is the masked view, which callers can reach through the returned column.
  RectTransform* content = Rect(*column, Anchor::Top(), {}, size);
  auto* stack = column->AddComponent<VerticalLayoutGroup>();
  stack->paddingTop = 10;
  stack->spacing = spacing;
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  return column;
}

Image* CountdownRing(GameObject& parent, Anchor anchor, Vector2 position, Vector2 size, float seconds) {
  Image* ring = Picture("Ring", parent, SpritePath("menu", "ring"), anchor, position, size);
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  ring->fillOrigin = 2;
  // The countdown goes on the parent, not on the ring, so a second ring under the same parent
  // would add a second countdown there.
  auto* countdown = parent.AddComponent<WaitingCircleScript>();
  countdown->EndTime = seconds;
  countdown->Image360 = ring;
  return ring;
}

}  // namespace scenes::kit
