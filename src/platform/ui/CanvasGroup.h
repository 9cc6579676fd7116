#pragma once
// Fades and locks a whole subtree of widgets. Groups nest: alphas multiply,
// and any group above a widget with interactable or blocksRaycasts off
// switches that off for the widget.
#include "platform/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public ScriptBase<CanvasGroup, Component> {
 public:
  float alpha = 1;              // 0..1, multiplies the colour alpha of every widget below
  bool interactable = true;     // false: buttons and fields below ignore presses
  bool blocksRaycasts = true;   // false: widgets below are transparent to touches

  // The combined effect of the live groups on `go` and its parents.
  static float AlphaAt(const GameObject& go);
  static bool InteractableAt(const GameObject& go);
  static bool BlocksRaycastsAt(const GameObject& go);
};

}  // namespace engine
