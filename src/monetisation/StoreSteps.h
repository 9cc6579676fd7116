#pragma once
// The purchase steps every purchase controller shares: starting a purchase
// of a product by id, and restoring what was bought before.
#include <string>

#include "platform/purchasing/Purchasing.h"

namespace store_steps {

// Starts the purchase of `productId` when the store is ready and sells it;
// logs why not otherwise. True when the purchase started.
bool BuyProductID(engine::StoreController* controller, const std::string& productId);
// Restores the non-consumables bought before, on an Apple phone or a
// desktop; on other platforms it only logs that it is not supported.
void RestorePurchases(engine::StoreController* controller, engine::ExtensionProvider* extensions);

}  // namespace store_steps
