/*
 * Walks the children once with a running offset from the top edge, places each by its scaled
 * height and pivot, then sets the group's own height to the final offset.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
  Transform& self = gameObject().transform;
  float top = paddingTop;
  bool first = true;
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i).gameObject();
    if (!child.activeSelf() || child.isTemplate()) continue;
    auto* rect = child.GetComponent<RectTransform>();
    if (!rect) continue;
    if (!first) top += spacing;
    first = false;
    const float height = rect->size().y * child.transform.localScale.y;
    // The pivot lies (1 - pivot.y) of the height below the child's top edge: with top 10, height
    // 40 and pivot 0.5, y is -10 - 20 = -30.
    rect->anchoredPosition.y = -top - height * (1 - rect->pivot.y);
    top += height;
  }
  if (auto* own = gameObject().GetComponent<RectTransform>()) own->SetSize({own->size().x, std::max(top, 0.0f)});
}

}  // namespace engine
