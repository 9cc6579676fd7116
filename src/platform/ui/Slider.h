#pragma once
// A gauge showing a value between minValue and maxValue. The game's sliders
// are set by code (rank, fuel), so they do not follow the finger. The value
// is kept within the range (rounded when wholeNumbers); the fill and handle
// widgets, when set, follow it by their anchors: the fill spans from the
// start of the bar to the value, the handle sits at the value.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Slider : public ScriptBase<Slider, Component> {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  // Runs when SetValue changes the value.
  Signal onValueChanged;

  // The value within the current range.
  float value() const { return Fit(value_); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  void Awake() override { UpdateVisuals(); }
  void LateUpdate() override { UpdateVisuals(); }

 private:
  float Fit(float v) const;
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine
