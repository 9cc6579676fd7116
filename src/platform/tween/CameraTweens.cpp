/*
 * Animates a camera's orthographic size as a plain float tween, with the camera as its target.
 */
#include "platform/tween/CameraTweens.h"

#include "platform/tween/Tweens.h"

namespace engine {

Tween DOOrthoSize(Camera& camera, float to, float duration) {
  Camera* c = &camera;
  return Tweens::To<float>(
      c, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, to, duration);
}

}  // namespace engine
