/*
 * Finds the message sender by a cast, since Messages holds only a plain component.
 */
#include "population/OnlineSpawns.h"

SharedSpawnMessages& OnlineSpawns::Sender() {
  auto* sender = dynamic_cast<SharedSpawnMessages*>(Messages.get());
  if (!sender) throw engine::MissingReferenceError("No sender of the online race's spawn messages is set.");
  return *sender;
}
