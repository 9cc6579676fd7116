#pragma once
// Tweens of a camera.
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace engine {

Tween DOOrthoSize(Camera& camera, float to, float duration);

}  // namespace engine
