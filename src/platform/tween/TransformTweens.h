#pragma once
// Tweens of a transform: moves (world or local, all axes or one), rotation,
// scale and shakes. Their target is the transform's game object, so they end
// with it; the one-axis moves leave the other axes to other code and tweens.
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace engine {

Tween DOMove(Transform& transform, Vector3 to, float duration);
Tween DOMoveX(Transform& transform, float to, float duration);
Tween DOMoveY(Transform& transform, float to, float duration);
Tween DOLocalMove(Transform& transform, Vector3 to, float duration);
Tween DOLocalMoveX(Transform& transform, float to, float duration);
Tween DOLocalMoveY(Transform& transform, float to, float duration);

// World Euler angles in degrees; each angle turns the short way round and
// ends at exactly the value given.
Tween DORotate(Transform& transform, Vector3 eulerAngles, float duration);

Tween DOScale(Transform& transform, Vector3 to, float duration);
Tween DOScale(Transform& transform, float to, float duration);

// Shakes of the local position and the local Euler angles (strength in
// units and degrees; a float strength shakes every axis). They run on a
// linear timeline unless SetEase says otherwise.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Ends the tweens of the transform's game object.
int KillTweensOf(const Transform& transform, bool complete = false);

}  // namespace engine
