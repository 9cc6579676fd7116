/*
 * Narrows trigger contacts down to 2D colliders tagged as road switches, then asks the live road,
 * if there is one, to choose its surface again.
 */
#include "online/PhotonSwitchRoad.h"

#include "online/Photon_Background_Road.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "run/ColliderFamily.h"
#include "run/RunTags.h"

void PhotonSwitchRoad::OnTriggerEnter(engine::Collider& other) {
  if (!IsCollider2D(other) || !other.gameObject().CompareTag(run_tags::SwitchRoad)) return;
  engine::Debug::Log("Road*********************************");
  if (Photon_Background_Road::inst) Photon_Background_Road::inst->RoadEnable_AwardedRoadFun();
}
