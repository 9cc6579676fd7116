#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
template <class Fn>
void ForLiveGroups(const GameObject& go, Fn&& fn) {
  for (const Transform* t = &go.transform; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->isActiveAndEnabled()) fn(*g);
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
