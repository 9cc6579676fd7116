/*
 * Gathers product definitions in the order they are added and spells the two failure enumerations
 * as text. The builder does no checking of its own: a repeated id simply becomes a second entry.
 */
#include "platform/purchasing/Purchasing.h"

namespace engine {

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type,
                                                       const std::string& storeSpecificId) {
  // Without a store id the game's own id serves for both, so AddProduct("coins_1",
  // ProductType::Consumable) stores "coins_1" twice.
  products_.push_back({id, storeSpecificId.empty() ? id : storeSpecificId, type});
  return *this;
}

std::string ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new reason lacks its case.
  return "PurchasingUnavailable";
}

std::string ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

}  // namespace engine
