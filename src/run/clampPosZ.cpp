#include "run/clampPosZ.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {
// The mouse position as a point of the screen (z = 0).
Vector3 MousePoint() { return {Input::mousePosition().x, Input::mousePosition().y, 0}; }
}  // namespace

void clampPosZ::Update() {
  Vector3 position = transform().position();
  if (Input::GetMouseButtonDown(0)) {
    mousePosition_ = MousePoint();
  } else if (Input::GetMouseButton(0)) {
    const Vector3 now = MousePoint();
    position.z += (now.z - mousePosition_.z) * dragSpeed;
    mousePosition_ = now;
  }
  // The limits are tested against x and applied to z.
  if (zValues_y < position.x) {
    position.z = zValues_y;
  } else if (zValues_x > position.x) {
    position.z = zValues_x;
  }
  transform().SetPosition(position);
}
