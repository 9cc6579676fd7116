#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// A layout space: its rectangle (where children anchor) and the map from
// its units to screen pixels, screen = origin + p * scale.
struct Space {
  Rect rect;
  Vector2 origin;
  Vector2 scale{1, 1};
  Vector2 ToScreen(Vector2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
};

struct Placement {
  Rect rect;      // in the parent's units, unscaled
  Vector2 pivot;  // pivot point in the parent's units
};

Placement Place(const RectTransform& rt, const Rect& parent) {
  const Vector2 aMin{parent.x + parent.width * rt.anchorMin.x, parent.y + parent.height * rt.anchorMin.y};
  const Vector2 aMax{parent.x + parent.width * rt.anchorMax.x, parent.y + parent.height * rt.anchorMax.y};
  const Vector2 size{aMax.x - aMin.x + rt.sizeDelta.x, aMax.y - aMin.y + rt.sizeDelta.y};
  const Vector2 pivot{aMin.x + (aMax.x - aMin.x) * rt.pivot.x + rt.anchoredPosition.x,
                      aMin.y + (aMax.y - aMin.y) * rt.pivot.y + rt.anchoredPosition.y};
  return {{pivot.x - size.x * rt.pivot.x, pivot.y - size.y * rt.pivot.y, size.x, size.y}, pivot};
}

// The space at the top of the chain: the root canvas, or the bare screen.
Space TopSpace(const Canvas* canvas) {
  if (!canvas) return {{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, {}, {1, 1}};
  const float s = canvas->scaleFactor();
  return {canvas->rect(), {}, {s, s}};
}

// Walks from the root canvas down to `go`. `own` receives the placement of
// `go` itself (when it has a RectTransform) in its parent's space, which is
// returned; `inner` receives the space that `go`'s children live in.
Space ParentSpace(const GameObject& go, Placement* own, Space* inner) {
  const Canvas* canvas = RootCanvasOf(go);
  std::vector<const GameObject*> chain;
  for (const Transform* t = &go.transform; t; t = t->parent()) {
    if (canvas && &t->gameObject() == &canvas->gameObject()) break;
    chain.push_back(&t->gameObject());
  }
  std::reverse(chain.begin(), chain.end());
  Space space = TopSpace(canvas);
  Space parent = space;
  for (const GameObject* node : chain) {
    parent = space;
    const auto* rt = node->GetComponent<RectTransform>();
    if (!rt) continue;
    const Placement p = Place(*rt, space.rect);
    if (node == &go && own) *own = p;
    const Vector3 ls = node->transform.localScale;
    space.origin = {space.origin.x + p.pivot.x * (1 - ls.x) * space.scale.x,
                    space.origin.y + p.pivot.y * (1 - ls.y) * space.scale.y};
    space.scale = {space.scale.x * ls.x, space.scale.y * ls.y};
    space.rect = p.rect;
  }
  if (inner) *inner = space;
  return parent;
}

}  // namespace

Canvas* RootCanvasOf(const GameObject& go) {
  Canvas* root = nullptr;
  for (const Transform* t = &go.transform; t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return root;
}

Vector2 RectTransform::size() const {
  Placement own{};
  ParentSpace(gameObject(), &own, nullptr);
  return {own.rect.width, own.rect.height};
}

Rect RectTransform::ScreenRect() const {
  Space inner;
  ParentSpace(gameObject(), nullptr, &inner);
  const Vector2 a = inner.ToScreen({inner.rect.x, inner.rect.y});
  const Vector2 b = inner.ToScreen({inner.rect.xMax(), inner.rect.yMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 RectTransform::ScreenScale() const {
  Space inner;
  ParentSpace(gameObject(), nullptr, &inner);
  return inner.scale;
}

Vector2 RectTransform::ParentScreenScale() const { return ParentSpace(gameObject(), nullptr, nullptr).scale; }

void RectTransform::SetSize(Vector2 s) {
  const Vector2 now = size();
  sizeDelta = {sizeDelta.x + s.x - now.x, sizeDelta.y + s.y - now.y};
}

}  // namespace engine
