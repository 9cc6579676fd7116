/*
 * Ownership of the view decides each frame whether the object sends its pose or follows the
 * received one. Receive stores the target that Follow then closes in on. Both directions use
 * unscaled time, so changing the game's time scale does not slow them.
 */
#include "platform/rooms/NetworkTransform.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomClient.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Below this a pose counts as unchanged and is not sent again.
constexpr float kStill = 1e-3f;

// Signed shortest turn: from 350 to 10 the raw gap of -340 becomes +20. fmod keeps the gap within
// one turn, so a single correction is enough.
float AngleGap(float from, float to) {
  float gap = std::fmod(to - from, 360.0f);
  if (gap > 180) gap -= 360;
  if (gap < -180) gap += 360;
  return gap;
}
}  // namespace

void NetworkTransform::Receive(Vector3 position, float rotationZ) {
  const bool far = !targetPosition_ || (position - transform().position()).magnitude() > snapDistance;
  targetPosition_ = position;
  targetRotation_ = rotationZ;
  if (far) {
    transform().SetPosition(position);
    transform().SetEulerAngles({0, 0, rotationZ});
  }
}

void NetworkTransform::Update() {
  const NetworkView* view = gameObject().GetComponent<NetworkView>();
  if (!view) return;
  if (view->isMine()) {
    Send();
  } else {
    Follow();
  }
}

void NetworkTransform::Send() {
  sinceSent_ += Time::unscaledDeltaTime();
  if (sendRate <= 0 || sinceSent_ < 1 / sendRate) return;
  const Vector3 position = transform().position();
  const float rotation = transform().eulerAngles().z;
  // Compared with the last pose sent, not the last frame, so slow drift adds up until it is sent.
  // The timer keeps running while still, so the next movement goes out at once.
  if (sentPosition_ && (position - *sentPosition_).magnitude() < kStill &&
      std::fabs(AngleGap(sentRotation_, rotation)) < kStill) {
    return;
  }
  sinceSent_ = 0;
  sentPosition_ = position;
  sentRotation_ = rotation;
  RoomClient::SendTransform(*gameObject().GetComponent<NetworkView>(), position, rotation);
}

void NetworkTransform::Follow() {
  if (!targetPosition_) return;
  // Exponential easing makes the glide independent of frame rate: smoothing 15 over 0.016 s closes
  // about 21% of the gap.
  const float t = 1 - std::exp(-smoothing * Time::unscaledDeltaTime());
  const Vector3 now = transform().position();
  transform().SetPosition(Lerp(now, *targetPosition_, t));
  const float angle = transform().eulerAngles().z;
  transform().SetEulerAngles({0, 0, angle + AngleGap(angle, targetRotation_) * t});
}

}  // namespace engine
