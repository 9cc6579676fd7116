/*
 * Keeps one controller alive across scenes, registers a single product and logs what the store
 * reports about it. Awake decides which copy survives, and the survivor's Start opens the store.
 * The listener then fills the static store objects that BuyNoAds and RestorePurchases hand to
 * store_steps; until then these are null and store_steps only logs.
 */
#include "monetisation/IAPManeger.h"

#include "monetisation/StoreSteps.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

using namespace engine;

// Only logs: this product grants nothing.
class NoAdsStoreListener : public StoreListener {
 public:
  void OnInitialized(std::shared_ptr<StoreController> controller,
                     std::shared_ptr<ExtensionProvider> extensions) override {
    Debug::Log("OnInitialized: PASS");
    IAPManeger::m_StoreController = std::move(controller);
    IAPManeger::m_StoreExtensionProvider = std::move(extensions);
    IAPManeger::initialising_ = false;
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    Debug::Log("OnInitializeFailed InitializationFailureReason:" + ToString(reason));
    IAPManeger::initialising_ = false;
  }
  // Each delivery is answered Complete, including an id that is not this product's, so nothing is
  // left pending here.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
    Debug::Log(purchase.purchasedProduct.definition.id == IAPManeger::kProduct_NOAds ? "you baught no ads" : "in else");
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
               "', PurchaseFailureReason: " + ToString(reason));
  }
};

IAPManeger::IAPManeger() {
  RegisterOperation("BuyNoAds", &IAPManeger::BuyNoAds);
  RegisterOperation("RestorePurchases", &IAPManeger::RestorePurchases);
}

void IAPManeger::Awake() {
  // The copy leaves `instance` untouched, so callers keep reaching the first controller.
  if (instance && instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(&gameObject());
}

void IAPManeger::Start() {
  // The last test stops a copy that Awake rejected, should its Start still run before it is
  // removed.
  if (m_StoreController || initialising_ || instance.get() != this) return;
  Debug::Log("in start");
  ConfigurationBuilder builder;
  builder.AddProduct(kProduct_NOAds, ProductType::Consumable);
  // Raised before the call, so an answer arriving within it can still clear the flag.
  initialising_ = true;
  Purchasing::Initialize(std::make_shared<NoAdsStoreListener>(), builder);
}

void IAPManeger::BuyNoAds() { store_steps::BuyProductID(m_StoreController.get(), kProduct_NOAds); }

void IAPManeger::RestorePurchases() {
  store_steps::RestorePurchases(m_StoreController.get(), m_StoreExtensionProvider.get());
}
