#pragma once
// An orthographic camera looking down the z axis at the x-y plane. The
// window clears each frame to the main camera's backgroundColor before the
// world and the widgets are drawn.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public ScriptBase<Camera, Component> {
 public:
  // Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor{0.08f, 0.08f, 0.1f, 1};

  // The first enabled camera on an object tagged "MainCamera".
  static Camera* main();

  // Screen pixels (y up from the bottom) to world and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  float aspect() const;
};

}  // namespace engine
