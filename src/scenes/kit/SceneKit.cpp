#include "scenes/kit/SceneKit.h"

#include "platform/physics/Colliders3D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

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
  go->tag = tag;
  go->transform.localPosition = localPosition;
  auto* box = go->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {size.x, size.y, 1};
  return go;
}

GameObject* Canvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  go->AddComponent<RectTransform>();
  return go;
}

RectTransform* Rect(GameObject& go, Anchor anchor, Vector2 position, Vector2 size) {
  auto* rt = go.GetComponent<RectTransform>();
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
  label->raycastTarget = false;
  return label;
}

Image* Picture(const std::string& name, GameObject& parent, const std::string& spritePath, Anchor anchor,
               Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform);
  Rect(*go, anchor, position, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Sprite::Load(spritePath);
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
