#pragma once
// Physics layers of the run scenes. A lane volume spans the whole road, so
// it would overlap every car, sensor and item all the time; each kind of
// lane volume is read by one kind of collider only (the player's car reads
// "Way<n>", a traffic car's body reads "Track<n>"; nothing else reacts to
// them), so it meets that layer and nothing else. Every other collider is
// on the default layer and meets everything.
#include "platform/physics/Collider.h"

namespace scenes::run_layers {

enum Layer : int {
  Default = 0,
  PlayerCar = 1,     // the body of a player's car
  PlayerLanes = 2,   // "Way<n>" volumes
  TrafficLanes = 3,  // "Track<n>" volumes
  TrafficBody = 4,   // the body of a traffic car (not its sensors or honk zones)
};

// Sets the rules above in the physics world (they stay until the engine resets).
void ApplyRules();

}  // namespace scenes::run_layers
