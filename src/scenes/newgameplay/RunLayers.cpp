/*
 * Switches off collisions between layer pairs, cutting each lane volume layer off from all but its
 * one reader.
 */
#include "scenes/newgameplay/RunLayers.h"

#include "platform/physics/Physics.h"

namespace scenes::run_layers {

void ApplyRules() {
  using engine::Physics;
  for (int layer = 0; layer < engine::Collider::kLayers; ++layer) {
    // The last argument means "ignore", so it is false, and the pair still meets, for PlayerCar
    // alone.
    Physics::IgnoreLayerCollision(PlayerLanes, layer, layer != PlayerCar);
    Physics::IgnoreLayerCollision(TrafficLanes, layer, layer != TrafficBody);
  }
  for (int layer : {ScreenZone, HonkZones, TrafficBody}) Physics::IgnoreLayerCollision(HonkZones, layer);
}

}  // namespace scenes::run_layers
