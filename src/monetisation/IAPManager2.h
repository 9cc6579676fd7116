#pragma once
// The purchase controller behind the coin tab: four coin packs and ad
// removal, bought through the platform store (platform/purchasing).
//
// The store's listener is not this component but `CoinsStoreListener`,
// which lives as long as the store does: a menu loaded again gets a new
// IAPManager2 (the latest is `inst`), while the store keeps calling the
// same listener, which grants into the preferences store and reaches the
// current menu through `inst`.
//
// What a delivery grants, by exact product id: pack 1 1000 coins, pack 2
// 2000, pack 3 8000, pack 4 20000; ad removal sets "Purchase_AdsOff" and
// adds 1000 coins. Each store transaction grants once (its id is kept with
// the coins, in one commit), a restored ad removal brings back ownership
// only, and a product the game does not know is left pending, not
// completed. A failed purchase changes nothing.
//
// Scene data: `PriceTexts`, the coin tab's price labels (pack by pack),
// shown from `LocalizedPrices`. Buttons call ProceesIAP(0..3), BuyAdFree and
// Restore.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/routines/Routine.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class IAPManager2 : public engine::Script<IAPManager2> {
 public:
  std::vector<std::string> ProductIDConsumables_Coins = {"tarmacrush_coins_package_1", "tarmacrush_coins_package_2",
                                                         "tarmacrush_coins_package_3", "tarmacrush_coins_package_4"};
  static inline const std::string kProductIDNonConsumable_AdFree = "tarmacrush_ad_free";
  std::vector<std::string> Prices = {"USD 0.99", "USD 1.99", "USD 7.99", "USD 18.99"};
  std::vector<std::string> LocalizedPrices = Prices;
  std::vector<engine::Ref<engine::Text>> PriceTexts;
  bool isProcessing = false;

  static constexpr int kAdFreeBonusCoins = 1000;

  static inline std::shared_ptr<engine::StoreController> m_StoreController;
  static inline std::shared_ptr<engine::ExtensionProvider> m_StoreExtensionProvider;
  static inline engine::Ref<IAPManager2> inst;

  IAPManager2();
  void Awake() override { inst = this; }
  void Start() override;

  void ProceesIAP(int key);
  void BuyConsumable_Coins(int key);
  void BuyAdFree();
  void BuyNonConsumable_AdFree();
  void Restore();
  void RestorePurchases();
  std::string GetConsumableProductPriceFromStore(int key) const;
  static std::string GetProductPriceFromStore(const std::string& productId);
  bool IsProcessing() const { return isProcessing; }
  void CoinsRewardManager_OnClose() { isProcessing = false; }

  static bool IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }
  // The coins a coin pack grants, by its exact id; 0 for any other product.
  static int CoinsOf(const std::string& productId);

 private:
  void InitializePurchasing();
  void BuyProductID(const std::string& productId);
  engine::Routine LoadingLocalizedPrice();
  void ShowPrices();

  static inline bool initialising_ = false;
  friend class CoinsStoreListener;
  static inline const engine::StaticValues statics_{m_StoreController, m_StoreExtensionProvider, inst, initialising_};
};
