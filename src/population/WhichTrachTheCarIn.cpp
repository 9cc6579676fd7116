/*
 * Turns the tag of an entered volume into its index in Tracks; other tags leave the car's flags as
 * they were.
 */
#include "population/WhichTrachTheCarIn.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "population/EnimyScript.h"
#include "population/PopulationTags.h"

using namespace engine;

void WhichTrachTheCarIn::OnTriggerEnter(Collider& other) {
  auto* car = gameObject().GetComponent<EnimyScript>();
  if (!car) return;
  for (size_t lane = 0; lane < std::size(population_tags::Tracks); ++lane) {
    if (!other.gameObject().CompareTag(population_tags::Tracks[lane])) continue;
    // Writing every flag also clears the previous lane: index 1 gives false, true, false and so
    // on.
    for (size_t i = 0; i < car->CarInTrackesNumber.size(); ++i) car->CarInTrackesNumber[i] = (i == lane);
  }
}
