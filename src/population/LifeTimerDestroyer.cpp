/*
 * Checks its child count each frame, so a container that starts empty goes at its first update.
 */
#include "population/LifeTimerDestroyer.h"

#include "platform/core/GameObject.h"

using namespace engine;

void LifeTimerDestroyer::Awake() { inst = this; }

void LifeTimerDestroyer::Update() {
  if (transform().childCount() == 0) Destroy(gameObject());
}

void LifeTimerDestroyer::DestoyObject() { Destroy(gameObject()); }
