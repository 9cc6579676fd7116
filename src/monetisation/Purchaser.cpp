/*
 * Registers two products with the store and logs the results. Start opens the store, the listener
 * keeps its controller in a static, and the two buy methods pass that controller to store_steps,
 * which logs and stops while it is null.
 */
#include "monetisation/Purchaser.h"

#include "monetisation/StoreSteps.h"
#include "platform/log/Debug.h"

using namespace engine;

class LoggingStoreListener : public StoreListener {
 public:
  // The extension provider is not kept, as this class offers no restore.
  void OnInitialized(std::shared_ptr<StoreController> controller, std::shared_ptr<ExtensionProvider>) override {
    Debug::Log("OnInitialized: PASS");
    Purchaser::m_StoreController = std::move(controller);
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    Debug::Log("OnInitializeFailed InitializationFailureReason:" + ToString(reason));
  }
  // Completes both kinds of product without recording ownership, so nothing else in the game
  // learns of the purchase from here.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
    Debug::Log("ProcessPurchase: PASS. Product: '" + purchase.purchasedProduct.definition.id + "'");
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
               "', PurchaseFailureReason: " + ToString(reason));
  }
};

void Purchaser::Start() {
  // The controller is static, so an instance created after the store has opened reuses it.
  if (m_StoreController) return;
  ConfigurationBuilder builder;
  builder.AddProduct(kProductIDNonConsumable, ProductType::NonConsumable);
  builder.AddProduct(kProductIDSubscription, ProductType::Subscription);
  Purchasing::Initialize(std::make_shared<LoggingStoreListener>(), builder);
}

void Purchaser::BuyNonConsumable() { store_steps::BuyProductID(m_StoreController.get(), kProductIDNonConsumable); }
void Purchaser::BuySubscription() { store_steps::BuyProductID(m_StoreController.get(), kProductIDSubscription); }
