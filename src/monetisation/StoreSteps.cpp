/*
 * Holds the buy and restore steps the purchase controllers share. Both functions check what they
 * need, log why they stop, and otherwise hand over to the store, whose results reach the caller's
 * listener rather than the caller. The pointers are only borrowed for the call and may be null.
 */
#include "monetisation/StoreSteps.h"

#include "platform/app/Application.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace store_steps {

namespace {

const char* PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
  }
  // Reached only for a value outside the cases above; the function still has to return a name.
  return "Android";
}

}  // namespace

// Returns true once the purchase has been handed to the store, which does not mean it was paid;
// false means no purchase was started.
bool BuyProductID(StoreController* controller, const std::string& productId) {
  if (!controller) {
    Debug::Log("BuyProductID FAIL. Not initialized.");
    return false;
  }
  const Product* product = controller->WithID(productId);
  if (!product || !product->availableToPurchase) {
    Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return false;
  }
  Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
  controller->InitiatePurchase(*product);
  return true;
}

void RestorePurchases(StoreController* controller, ExtensionProvider* extensions) {
  if (!controller || !extensions) {
    Debug::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  const RuntimePlatform platform = Application::platform();
  // On Android the call ends here and logs "Current = Android".
  if (platform != RuntimePlatform::IPhonePlayer && platform != RuntimePlatform::LinuxPlayer) {
    Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
               PlatformName(platform));
    return;
  }
  Debug::Log("RestorePurchases started ...");
  // The callback captures nothing, so it does not depend on the caller still existing. It only
  // logs the result.
  extensions->GetAppleExtensions().RestoreTransactions([](bool result) {
    Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

}  // namespace store_steps
