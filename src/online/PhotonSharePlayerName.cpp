/*
 * Destroys the previous holder's whole object, then takes over the shared reference.
 */
#include "online/PhotonSharePlayerName.h"

#include "platform/core/GameObject.h"

using namespace engine;

void PhotonSharePlayerName::Start() {
  PV = gameObject().GetComponent<NetworkView>();
  if (inst && inst.get() != this) Destroy(inst->gameObject());
  inst = this;
}
