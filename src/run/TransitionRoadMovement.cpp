/*
 * Scrolls a single road piece down in fixed steps until it reaches the target's height, then
 * clears its flag and hides it.
 */
#include "run/TransitionRoadMovement.h"

#include "platform/time/Time.h"

using namespace engine;

void TransitionRoadMovement::FixedUpdate() {
  if (!roads.at(0)) return;
  GameObject& piece = *Background1.at(0);
  piece.transform.Translate({0, -Time::deltaTime() * movementSpeed, 0});
  if (piece.transform.position().y <= Target1_Background1->transform.position().y) {
    roads[0] = false;
    piece.SetActive(false);
  }
}
