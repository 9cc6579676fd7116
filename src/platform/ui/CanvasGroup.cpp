#include "platform/ui/CanvasGroup.h"

#include <typeinfo>

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// Buttons ask every frame, so the walk up the tree allocates nothing and
// tells the (final) class by its exact type instead of a cast.
template <class Fn>
void ForLiveGroups(const GameObject& go, Fn&& fn) {
  for (const Transform* t = &go.transform; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (typeid(*c) != typeid(CanvasGroup)) continue;
      const auto& g = static_cast<const CanvasGroup&>(*c);
      if (g.isActiveAndEnabled()) fn(g);
    }
  }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& go) {
  float alpha = 1;
  ForLiveGroups(go, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
  bool on = true;
  ForLiveGroups(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
  bool on = true;
  ForLiveGroups(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
