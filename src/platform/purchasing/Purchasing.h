#pragma once
// The platform store's purchase service: products by identifier and type,
// purchases, pending purchases, restores and their callbacks.
//
//   ConfigurationBuilder builder;
//   builder.AddProduct("coins_1", ProductType::Consumable);
//   Purchasing::Initialize(listener, builder);   // answers later, on the main thread
//
// The listener is held by the service for as long as it runs: it must not
// be a scene component (a scene load would leave the service calling a
// component that is gone). Every callback runs on the main thread, at the
// input moment of a frame.
//
// A delivered purchase stays pending until the listener answers Complete
// (or, after Pending, until ConfirmPendingPurchase): a purchase that was
// never answered, because the game was killed in between, is delivered
// again at the next start. Consumables are used up when completed;
// non-consumables stay owned and come back through a restore.
//
// This build runs the store sandbox in purchasing/sandbox/ (see
// StoreSandbox.h for its settings and its purchase dialog). A phone build
// replaces that folder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

// The enumeration's member name ("UserCancelled").
std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

struct ProductDefinition {
  std::string id;               // the game's name of the product
  std::string storeSpecificId;  // the store's; the id when not given
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;  // "USD 0.99", in the player's currency
  std::string localizedTitle;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;  // of the purchase being delivered; empty otherwise
};

class ConfigurationBuilder {
 public:
  ConfigurationBuilder& AddProduct(const std::string& id, ProductType type, const std::string& storeSpecificId = "");
  const std::vector<ProductDefinition>& products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

struct PurchaseEventArgs {
  Product purchasedProduct;
  // A purchase made earlier and brought back by a restore: ownership, not a
  // new payment.
  bool restored = false;
};

// The products of one initialisation and the purchases made through them.
class StoreController {
 public:
  virtual ~StoreController() = default;
  // The product of that id among this controller's, or null.
  virtual const Product* WithID(const std::string& id) const = 0;
  virtual const std::vector<Product>& all() const = 0;
  // Starts a purchase; the outcome comes through ProcessPurchase or OnPurchaseFailed.
  virtual void InitiatePurchase(const Product& product) = 0;
  // Completes the purchases of `product` that the listener left pending.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The Apple store's extension: restores the non-consumables bought before
// (also on a desktop). Restored products arrive through ProcessPurchase;
// `done` then runs with whether the restore went through.
class AppleExtensions {
 public:
  virtual ~AppleExtensions() = default;
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class ExtensionProvider {
 public:
  virtual ~ExtensionProvider() = default;
  virtual AppleExtensions& GetAppleExtensions() = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                             std::shared_ptr<ExtensionProvider> extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class Purchasing {
 public:
  // Starts a controller for `builder`'s products. The listener's
  // OnInitialized or OnInitializeFailed follows; then every purchase left
  // pending for these products is delivered to it.
  static void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder);
};

}  // namespace engine
