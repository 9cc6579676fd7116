#pragma once
// Physics layers of the run scenes: pairs that nothing reacts to are kept
// apart, so they cost the simulation nothing.
//  - A lane volume spans the whole road, so it would overlap every car,
//    sensor and item all the time; each kind is read by one kind of
//    collider only (the player's car reads "Way<n>", a traffic car's body
//    "Track<n>"), so it meets that layer and nothing else.
//  - A traffic car's honk zones react to the player's car only, but other
//    cars' sensors see them as a blocked lane and the walls remove them, so
//    they keep away only from the screen zone, other honk zones and traffic
//    car bodies (none of which react to them, nor they to those).
// Every other collider is on the default layer and meets everything.
#include "platform/physics/Collider.h"

namespace scenes::run_layers {

enum Layer : int {
  Default = 0,
  PlayerCar = 1,     // the body of a player's car
  PlayerLanes = 2,   // "Way<n>" volumes
  TrafficLanes = 3,  // "Track<n>" volumes
  TrafficBody = 4,   // the body of a traffic car (not its sensors or honk zones)
  HonkZones = 5,     // along a traffic car's sides
  ScreenZone = 6,    // "InOrOutTheScreen"
};

// Sets the rules above in the physics world (they stay until the engine resets).
void ApplyRules();

}  // namespace scenes::run_layers
