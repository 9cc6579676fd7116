/*
 * Moves, turns, scales and shakes transforms by giving the tween runner a getter and a setter, or
 * a driver of its own for rotations and shakes. Every tween is started with the game object as its
 * target, while the callbacks work on a captured transform pointer. World moves go through the
 * transform's position methods, local ones straight to its fields. Single-axis moves and shakes
 * have their own helpers because they must combine with, or return to, what is already there.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {

// Signed difference b - a in (-180, 180].
float DeltaAngle(float a, float b) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough. From
  // 350 to 10 it gives -340, which becomes 20; exactly -180 becomes 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Turns each Euler axis the short way round instead of running through the raw difference of the
// angles.
class RotationDriver : public ValueDriver<Vector3> {
 public:
  using ValueDriver::ValueDriver;
  // The base Begin comes first because the start value is used right after it. The end is then
  // moved to an equal angle near the start: from 350 to 10 the tween runs up to 370, not down
  // through 340 degrees.
  void Begin() override {
    ValueDriver::Begin();
    const Vector3 a = start(), b = end();
    SetToward(a + Vector3{DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)});
  }
};

// A transform lives inside its game object: while the runner finds the
// object alive, the transform pointers captured below are valid.
Ref<Object> TargetOf(Transform& t) { return &t.gameObject(); }

// A Vector3 of the transform, read and written through `get` and `set`.
Tween TweenVector(Transform& transform, Vector3 (*get)(const Transform&), void (*set)(Transform&, Vector3),
                  Vector3 to, float duration) {
  // The getter and setter are plain function pointers, so callers can pass only lambdas that
  // capture nothing.
  Transform* t = &transform;
  return Tweens::To<Vector3>(
      TargetOf(transform), [t, get] { return get(*t); }, [t, set](Vector3 v) { set(*t, v); }, to, duration);
}

// One axis of the position: reads the others fresh at every write, so
// tweens of different axes run side by side.
Tween MoveAxis(Transform& transform, bool world, float Vector3::*axis, float to, float duration) {
  Transform* t = &transform;
  auto get = [t, world, axis] { return (world ? t->position() : t->localPosition).*axis; };
  auto set = [t, world, axis](float v) {
    Vector3 p = world ? t->position() : t->localPosition;
    p.*axis = v;
    // A world position has to go through SetPosition; the local one is a field and is written
    // directly.
    if (world) {
      t->SetPosition(p);
    } else {
      t->localPosition = p;
    }
  };
  return Tweens::To<float>(TargetOf(transform), get, set, to, duration);
}

// The offsets are drawn here, when the tween is created, but the driver reads the resting value
// only in its Begin. Each step writes that value plus an offset, so another tween of the same
// field would be overwritten.
Tween Shake(Transform& transform, Vector3 Transform::*field, const ShakeSettings& settings) {
  Transform* t = &transform;
  auto driver = std::make_unique<ShakeDriver>([t, field] { return t->*field; },
                                              [t, field](Vector3 v) { t->*field = v; }, ShakeOffsets(settings));
  // Linear keeps the swings evenly spaced in time; the driver already smooths each one, and a
  // further curve would bunch them up.
  return Tweens::Start(TargetOf(transform), std::move(driver), settings.duration).SetEase(Ease::Linear);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 to, float duration) {
  return TweenVector(
      transform, [](const Transform& t) { return t.position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); }, to, duration);
}

Tween DOMoveX(Transform& transform, float to, float duration) {
  return MoveAxis(transform, true, &Vector3::x, to, duration);
}
Tween DOMoveY(Transform& transform, float to, float duration) {
  return MoveAxis(transform, true, &Vector3::y, to, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 to, float duration) {
  return TweenVector(
      transform, [](const Transform& t) { return t.localPosition; },
      [](Transform& t, Vector3 v) { t.localPosition = v; }, to, duration);
}

Tween DOLocalMoveX(Transform& transform, float to, float duration) {
  return MoveAxis(transform, false, &Vector3::x, to, duration);
}
Tween DOLocalMoveY(Transform& transform, float to, float duration) {
  return MoveAxis(transform, false, &Vector3::y, to, duration);
}

// The angles are world Euler angles, and RotationDriver may pass the setter values outside 0 to
// 360.
Tween DORotate(Transform& transform, Vector3 eulerAngles, float duration) {
  Transform* t = &transform;
  auto driver = std::make_unique<RotationDriver>([t] { return t->eulerAngles(); },
                                                 [t](Vector3 v) { t->SetEulerAngles(v); }, eulerAngles);
  return Tweens::Start(TargetOf(transform), std::move(driver), duration);
}

Tween DOScale(Transform& transform, Vector3 to, float duration) {
  return TweenVector(
      transform, [](const Transform& t) { return t.localScale; },
      [](Transform& t, Vector3 v) { t.localScale = v; }, to, duration);
}

Tween DOScale(Transform& transform, float to, float duration) {
  return DOScale(transform, Vector3{to, to, to}, duration);
}

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  // The braces fill ShakeSettings by position, so this order must follow the order of its fields.
  return Shake(transform, &Transform::localPosition, {duration, strength, vibrato, randomness, fadeOut});
}

Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  // Shakes the local angles as plain numbers; no short-way correction is needed, since the offsets
  // are added to the starting angles.
  return Shake(transform, &Transform::localEulerAngles, {duration, strength, vibrato, randomness, fadeOut});
}

Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakeRotation(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

// The tweens above are registered under the game object, so the kill must name that object and not
// the transform.
int KillTweensOf(const Transform& transform, bool complete) {
  return KillTweensOf(transform.gameObject(), complete);
}

}  // namespace engine
