#pragma once
// The transform stream of a networked object: the owner's copy sends its
// position and z angle a number of times per second over the unreliable
// channel (only when it moved); every other copy glides towards the last
// pose received instead of jumping from packet to packet, and snaps to it
// when it is far off (a first packet, a teleport).
//
// Scene data: sendRate (packets per second), smoothing (how quickly a copy
// closes the gap, per second), snapDistance (world units).
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class NetworkTransform final : public ScriptBase<NetworkTransform, Component> {
 public:
  float sendRate = 20;
  float smoothing = 15;
  float snapDistance = 4;

  // RoomClient: a pose sent by the view's owner.
  void Receive(Vector3 position, float rotationZ);

  void Update() override;

 private:
  void Send();
  void Follow();

  float sinceSent_ = 0;
  std::optional<Vector3> sentPosition_;
  float sentRotation_ = 0;
  std::optional<Vector3> targetPosition_;
  float targetRotation_ = 0;
};

}  // namespace engine
