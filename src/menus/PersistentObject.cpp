/*
 * Searches the world's root objects for a persistent namesake and marks the given object
 * persistent only when none is found.
 */
#include "menus/PersistentObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

using namespace engine;

namespace menus {

bool KeepOnlyOne(GameObject& go) {
  for (const GameObject* root : World::Get().roots()) {
    if (root != &go && root->livesAcrossLoads() && root->name == go.name) {
      Destroy(go);
      return false;
    }
  }
  DontDestroyOnLoad(&go);
  return true;
}

}  // namespace menus
