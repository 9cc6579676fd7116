/*
 * Solid contacts and trigger entries arrive through separate callbacks, so both are handled, with
 * no check of tags.
 */
#include "population/Wall_Destroyer.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

using namespace engine;

void Wall_Destroyer::OnTriggerEnter(Collider& other) { Destroy(other.gameObject()); }

void Wall_Destroyer::OnCollisionEnter(Collision& collision) { Destroy(collision.gameObject()); }
