#pragma once
// Stacks the active children of its object from the top down, in child
// order, `spacing` apart, and makes its own rectangle as tall as the stack,
// so that a scroll view's content grows with its list. Lists that make rows
// from a template (a leaderboard) only add children; the group places them.
// Children keep their x; they are expected to be anchored to the top of the
// group (their pivot may be anywhere).
#include "platform/core/Component.h"

namespace engine {

class VerticalLayoutGroup : public ScriptBase<VerticalLayoutGroup, Component> {
 public:
  float paddingTop = 0;
  float spacing = 0;

  // Places the children now; the engine calls it every frame after Update.
  void Arrange();
  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
