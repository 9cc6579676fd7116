/*
 * Records on a traffic car what its sensor triggers meet. The sensor's name gives the index and
 * its grandparent the car; an entry failing either lookup is dropped. The car's arrays are updated
 * before HearSensor runs, so the car already sees the new state there.
 */
#include "population/OtherTracksAvilability.h"

#include <iterator>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "population/EnimyScript.h"
#include "population/PopulationTags.h"
#include "run/RunTags.h"

using namespace engine;

namespace {

constexpr const char* kSensorNames[] = {"Traks (1)", "Traks (2)", "Traks (3)"};

int SensorIndex(const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(kSensorNames)); ++i) {
    if (name == kSensorNames[i]) return i;
  }
  return -1;
}

bool BlocksNothing(const GameObject& go) {
  const std::string& tag = go.tag();
  // Matching a substring covers numbered lane tags such as "Track3" without listing each.
  return tag == run_tags::Player || tag == population_tags::OnScreenZone || tag == population_tags::ColumnWall ||
         tag.find("Way") != std::string::npos || tag.find("Track") != std::string::npos;
}

EnimyScript* CarTwoLevelsUp(const Transform& sensor) {
  const Transform* group = sensor.parent();
  const Transform* car = group ? group->parent() : nullptr;
  return car ? car->gameObject().GetComponent<EnimyScript>() : nullptr;
}

}  // namespace

void OtherTracksAvilability::OnTriggerEnter(Collider& other) {
  const int sensor = SensorIndex(gameObject().name);
  EnimyScript* car = CarTwoLevelsUp(transform());
  if (sensor < 0 || !car) return;
  if (!BlocksNothing(other.gameObject())) {
    car->OtherTrackes.at(static_cast<size_t>(sensor)) = true;
    // A later blocking object replaces the one held for this sensor.
    car->HittedObjects.at(static_cast<size_t>(sensor)) = &other.gameObject();
  }
  car->HearSensor(other);
}
