#pragma once
// A scroll view: dragging on it (or on anything inside it) moves its content
// widget along the allowed axes; released, the content glides on with its
// velocity, slowing by decelerationRate (the fraction of speed left after
// one second). Movement is not limited to the content's extent; pagers on
// the same object snap it. Runs on unscaled time, so it scrolls while the
// game is paused.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public ScriptBase<ScrollRect, Component>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Content speed in its parent's layout units per second.
  Vector2 velocity;

  bool isDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool dragging_ = false;
  Vector2 lastPosition_;
};

}  // namespace engine
