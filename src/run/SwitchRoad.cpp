#include "run/SwitchRoad.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "run/ColliderFamily.h"
#include "run/RunTags.h"

void SwitchRoad::OnTriggerEnter(engine::Collider& other) {
  if (IsCollider2D(other) && other.gameObject().CompareTag(run_tags::SwitchRoad)) {
    engine::Debug::Log("Road*********************************");
  }
}
