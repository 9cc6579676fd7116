/*
 * Destroys whatever touches the wall unless substrings in both its name and its tag mark it as
 * spared; triggers and solid collisions each have their own test.
 */
#include "population/GameOverWall_DestroyEverything.h"

#include <initializer_list>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

using namespace engine;

namespace {

// Case-sensitive, in any order; one missing part is enough for false.
bool HasAll(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (text.find(part) == std::string::npos) return false;
  }
  return true;
}

}  // namespace

void GameOverWall_DestroyEverything::OnTriggerEnter(Collider& other) {
  GameObject& go = other.gameObject();
  const bool coin = go.name.find("CollectedCoin") != std::string::npos;
  const bool laneSensor = HasAll(go.name, {"Way", "Traks"}) && HasAll(go.tag(), {"Traks"});
  // The coin test wins: a name containing "CollectedCoin" goes even if it also passes as a lane
  // sensor.
  if (coin || !laneSensor) Destroy(go);
}

void GameOverWall_DestroyEverything::OnCollisionEnter(Collision& collision) {
  GameObject& go = collision.gameObject();
  Debug::Log("CollisionE" + go.name);
  // Narrower than the trigger test: a name with "Way" and "Traks" but no "Coin" is destroyed here.
  const bool spared = HasAll(go.name, {"Way", "Coin", "Traks"}) && HasAll(go.tag(), {"Coin", "Traks"});
  if (!spared) Destroy(go);
}
