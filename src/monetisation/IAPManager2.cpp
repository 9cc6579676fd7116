/*
 * Sells the coin packs and ad removal and credits what the store delivers. Start opens the store
 * once and shows built-in prices, which a coroutine replaces when the store is ready. A purchase
 * raises isProcessing and goes out through store_steps; its result comes back later to the
 * listener, which commits the grant, refreshes the menu and lowers the flag. The store objects are
 * static, so a menu loaded again finds the store already open.
 */
#include "monetisation/IAPManager2.h"

#include <algorithm>
#include <sstream>

#include "monetisation/MenuCoins.h"
#include "monetisation/StoreSteps.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// How many granted transactions are remembered: far more than can wait
// undelivered at once.
constexpr size_t kRememberedTransactions = 64;

// True the first time a transaction is seen, which it records. Called in
// the same commit as the grant, so a killed process has both or neither.
bool FirstGrantOf(const std::string& transaction) {
  // Without an id there is nothing to compare or remember, so such a delivery counts as new each
  // time.
  if (transaction.empty()) return true;
  std::vector<std::string> ids;
  // The ids are kept in one string, oldest first and separated by spaces, which >> splits again.
  std::istringstream in(PlayerPrefs::GetString(keys::IAPGrantedTransactions));
  for (std::string id; in >> id;) ids.push_back(id);
  if (std::find(ids.begin(), ids.end(), transaction) != ids.end()) return false;
  ids.push_back(transaction);
  // Drops from the front, so the oldest go first: with 64 ids stored, a new one makes 65 and
  // exactly one is erased.
  if (ids.size() > kRememberedTransactions) ids.erase(ids.begin(), ids.end() - kRememberedTransactions);
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : " ") + id;
  PlayerPrefs::SetString(keys::IAPGrantedTransactions, joined);
  return true;
}

}  // namespace

// Lives as long as the store: it grants into the preferences store and
// reaches whichever IAPManager2 is current.
class CoinsStoreListener : public StoreListener {
 public:
  void OnInitialized(std::shared_ptr<StoreController> controller,
                     std::shared_ptr<ExtensionProvider> extensions) override {
    Debug::Log("OnInitialized: PASS");
    IAPManager2::m_StoreController = std::move(controller);
    IAPManager2::m_StoreExtensionProvider = std::move(extensions);
    IAPManager2::initialising_ = false;
  }

  // Clearing the flag lets the Start of a later menu try again; nothing here retries by itself.
  void OnInitializeFailed(InitializationFailureReason reason) override {
    Debug::Log("OnInitializeFailed InitializationFailureReason:" + ToString(reason));
    IAPManager2::initialising_ = false;
  }

  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
    const std::string& id = purchase.purchasedProduct.definition.id;
    const int coins = IAPManager2::CoinsOf(id);
    const bool adFree = id == IAPManager2::kProductIDNonConsumable_AdFree;
    // A coin count of 0 means "not a pack", so ad removal needs its own test. Answering Pending
    // keeps the transaction open with the store instead of closing a payment for which nothing was
    // granted.
    if (coins == 0 && !adFree) {
      Debug::LogError("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'; left pending");
      return PurchaseProcessingResult::Pending;
    }
    Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
    {
      // The inner block ends the transaction before the menu is refreshed and before Complete is
      // returned, so the store is not told to close a purchase whose grant is still open.
      PlayerPrefs::Transaction together;
      // A restored purchase stops at the first test, so its id is not recorded. For example, pack
      // 2 adds 2000 coins on its first delivery; the same transaction delivered again adds none,
      // yet is still answered Complete.
      if (!purchase.restored && FirstGrantOf(purchase.purchasedProduct.transactionID)) {
        PlayerPrefs::AddInt(prefs::Consts::Money, adFree ? IAPManager2::kAdFreeBonusCoins : coins);
      }
      // Outside the first-grant test on purpose of effect: a restored or repeated ad removal must
      // still set ownership, and writing the same value twice changes nothing.
      if (adFree) PlayerPrefs::SetString(keys::Purchase_AdsOff, prefs::kTrue);
    }
    RefreshMenuCoins();
    // A delivery can arrive while no menu is loaded; the grant above does not depend on one.
    if (IAPManager2::inst) IAPManager2::inst->isProcessing = false;
    return PurchaseProcessingResult::Complete;
  }

  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    Debug::Log("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
               "', PurchaseFailureReason: " + ToString(reason));
    if (IAPManager2::inst) IAPManager2::inst->isProcessing = false;
  }
};

IAPManager2::IAPManager2() {
  RegisterOperation("BuyAdFree", &IAPManager2::BuyAdFree);
  RegisterOperation("Restore", &IAPManager2::Restore);
  RegisterOperation("CoinsRewardManager_OnClose", &IAPManager2::CoinsRewardManager_OnClose);
}

// These ids repeat those in ProductIDConsumables_Coins. A pack added only to that list could be
// bought, but would give 0 here and be left pending on delivery.
int IAPManager2::CoinsOf(const std::string& productId) {
  static const std::pair<const char*, int> kPacks[] = {{"tarmacrush_coins_package_1", 1000},
                                                       {"tarmacrush_coins_package_2", 2000},
                                                       {"tarmacrush_coins_package_3", 8000},
                                                       {"tarmacrush_coins_package_4", 20000}};
  for (const auto& [id, coins] : kPacks) {
    if (productId == id) return coins;
  }
  return 0;
}

void IAPManager2::Start() {
  if (!m_StoreController) InitializePurchasing();
  // Shows the built-in prices at once, so the labels are filled even if the store never answers.
  ShowPrices();
  StartCoroutine(LoadingLocalizedPrice());
}

void IAPManager2::InitializePurchasing() {
  // The second test covers a menu loaded again while the first attempt is still waiting for its
  // answer.
  if (IsInitialized() || initialising_) return;
  ConfigurationBuilder builder;
  for (const std::string& id : ProductIDConsumables_Coins) builder.AddProduct(id, ProductType::Consumable);
  builder.AddProduct(kProductIDNonConsumable_AdFree, ProductType::NonConsumable);
  // Raised before the call: if the listener answered within it, raising the flag afterwards would
  // leave it set and block later attempts.
  initialising_ = true;
  Purchasing::Initialize(std::make_shared<CoinsStoreListener>(), builder);
}

Routine IAPManager2::LoadingLocalizedPrice() {
  co_await NextFrame();
  // If initialisation fails, this keeps waiting and the built-in prices stay, until some later
  // attempt succeeds.
  co_await WaitUntil([] { return IsInitialized(); });
  for (size_t i = 0; i < ProductIDConsumables_Coins.size() && i < LocalizedPrices.size(); ++i) {
    const std::string price = GetConsumableProductPriceFromStore(static_cast<int>(i));
    // An empty string means the store has no price for this pack, so the built-in one is kept.
    if (price.empty()) continue;
    LocalizedPrices[i] = price;
    Debug::Log("Localized Price for " + Prices.at(i) + " is " + price);
  }
  ShowPrices();
}

void IAPManager2::ShowPrices() {
  for (size_t i = 0; i < PriceTexts.size() && i < LocalizedPrices.size(); ++i) {
    if (PriceTexts[i]) PriceTexts[i]->text = LocalizedPrices[i];
  }
}

// The key counts from 0 while the log counts from 1: key 0 logs 1 and buys the first pack.
void IAPManager2::ProceesIAP(int key) {
  Debug::Log("Processing IAP: " + std::to_string(key + 1));
  BuyConsumable_Coins(key);
}

void IAPManager2::BuyConsumable_Coins(int key) {
  if (key < 0 || static_cast<size_t>(key) >= ProductIDConsumables_Coins.size()) {
    Debug::LogError("BuyConsumable_Coins: there is no coin pack " + std::to_string(key));
    return;
  }
  BuyProductID(ProductIDConsumables_Coins[static_cast<size_t>(key)]);
}

void IAPManager2::BuyAdFree() {
  Debug::Log("Buy Ad Free");
  BuyNonConsumable_AdFree();
}

void IAPManager2::BuyNonConsumable_AdFree() { BuyProductID(kProductIDNonConsumable_AdFree); }

// One purchase at a time; the flag is set before the attempt, so an attempt
// that cannot start leaves it clear.
void IAPManager2::BuyProductID(const std::string& productId) {
  // The second request is dropped, not queued, so the button has to be pressed again once the
  // first purchase ends.
  if (isProcessing) {
    Debug::Log("BuyProductID: a purchase is under way; '" + productId + "' waits for it");
    return;
  }
  isProcessing = true;
  // True only means that the purchase was started. The flag is then left alone, so a listener that
  // already answered within the call keeps its cleared value; otherwise the listener or
  // CoinsRewardManager_OnClose lowers it later.
  if (!store_steps::BuyProductID(m_StoreController.get(), productId)) isProcessing = false;
}

void IAPManager2::Restore() {
  Debug::Log("Restore");
  RestorePurchases();
}

void IAPManager2::RestorePurchases() {
  store_steps::RestorePurchases(m_StoreController.get(), m_StoreExtensionProvider.get());
}

std::string IAPManager2::GetConsumableProductPriceFromStore(int key) const {
  if (key < 0 || static_cast<size_t>(key) >= ProductIDConsumables_Coins.size()) return "";
  return GetProductPriceFromStore(ProductIDConsumables_Coins[static_cast<size_t>(key)]);
}

// Gives an empty string while the store is not ready or does not know the product. IsInitialized
// has checked the controller, so it can be used without a further test.
std::string IAPManager2::GetProductPriceFromStore(const std::string& productId) {
  if (!IsInitialized()) return "";
  const Product* product = m_StoreController->WithID(productId);
  return product ? product->metadata.localizedPriceString : "";
}
