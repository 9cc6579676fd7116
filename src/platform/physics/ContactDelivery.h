#pragma once
// Hands the contacts that began in a step to the components of both
// objects, after the step (rules in Collider.h).
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace engine {

void DeliverContacts(const std::vector<ContactEntry>& entries, const ContactTracker& pairs);

}  // namespace engine
