#include "run/SwitchRoad.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "run/Background_Road.h"
#include "run/ColliderFamily.h"
#include "run/RunTags.h"

void SwitchRoad::OnTriggerEnter(engine::Collider& other) {
  if (IsCollider2D(other) && other.gameObject().CompareTag(run_tags::SwitchRoad)) {
    engine::Debug::Log("Road*********************************");
    // The transition the textured road showed has reached the car: the
    // surface the distance earned takes over and is saved.
    if (Background_Road::inst) Background_Road::inst->RoadEnable_AwardedRoadFun();
  }
}
