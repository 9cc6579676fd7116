/*
 * Finds the active tagged camera and converts points between screen pixels and world units. Both
 * conversions go through a 0..1 fraction of the screen and share the same half extents; z passes
 * through unchanged. A zero width, height or extent yields the middle, 0.5, instead of a division
 * by zero.
 */
#include "platform/render/Camera.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"

namespace engine {

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera")) {
    if (Camera* c = go->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

// With orthographicSize 5 on an 800x400 screen, halfW is 10; pixel x 600 gives fx 0.75, so 5 units
// right of the camera.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 at = transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  const float fx = Screen::width() > 0 ? screen.x / static_cast<float>(Screen::width()) : 0.5f;
  const float fy = Screen::height() > 0 ? screen.y / static_cast<float>(Screen::height()) : 0.5f;
  return {at.x + (fx * 2 - 1) * halfW, at.y + (fy * 2 - 1) * halfH, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 at = transform().position();
  const float halfH = orthographicSize, halfW = orthographicSize * aspect();
  const float fx = halfW > 0 ? ((world.x - at.x) / halfW + 1) / 2 : 0.5f;
  const float fy = halfH > 0 ? ((world.y - at.y) / halfH + 1) / 2 : 0.5f;
  return {fx * static_cast<float>(Screen::width()), fy * static_cast<float>(Screen::height()), world.z};
}

}  // namespace engine
