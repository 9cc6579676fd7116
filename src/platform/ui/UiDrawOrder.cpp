/*
 * Builds the flat list of live graphics in paint order. A first walk from the scene roots gathers
 * the topmost canvases, a stable sort orders them by sortingOrder, and a second walk below each
 * canvas appends its graphics, a parent's before its children's.
 */
#include "platform/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// The first canvas on each branch, in hierarchy order; a disabled canvas
// hides everything under it.
void CollectRootCanvases(const GameObject& go, std::vector<Canvas*>& out) {
  if (!go.activeInHierarchy() || go.isTemplate()) return;
  if (auto* canvas = go.GetComponent<Canvas>()) {
    if (canvas->isActiveAndEnabled()) out.push_back(canvas);
    return;
  }
  for (const Transform* child : go.transform.children()) CollectRootCanvases(child->gameObject(), out);
}

void CollectGraphics(const GameObject& go, std::vector<Graphic*>& out) {
  if (!go.activeInHierarchy()) return;
  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (g->isActiveAndEnabled()) out.push_back(g);
  }
  for (const Transform* child : go.transform.children()) CollectGraphics(child->gameObject(), out);
}

}  // namespace

std::vector<Graphic*> UiGraphicsInDrawOrder() {
  std::vector<Canvas*> canvases;
  for (const GameObject* root : World::Get().roots()) CollectRootCanvases(*root, canvases);
  // The sort is stable so that canvases with equal sortingOrder keep hierarchy order: orders 1, 0,
  // 1 come out as the 0, then the two 1s as they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Graphic*> out;
  for (const Canvas* canvas : canvases) CollectGraphics(canvas->gameObject(), out);
  return out;
}

}  // namespace engine
