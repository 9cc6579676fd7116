/*
 * Plays the part of a phone's store: it answers start-up, shows a purchase dialog, and hands
 * purchases to the game's listener after delays read from the settings. A bought product is
 * written to the records as pending, delivered later through ProcessPurchase, and leaves the
 * pending list once the listener answers Complete or the game confirms it. Non-consumables then
 * move to the owned list, which restores read from. All controllers share one static store, so a
 * dialog or delivery started by one blocks purchases through another. Delayed work goes through
 * the main-thread queue.
 */
#include "platform/purchasing/sandbox/StoreSandbox.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/purchasing/sandbox/PurchaseDialog.h"
#include "platform/purchasing/sandbox/PurchaseRecords.h"
#include "platform/state/ProcessState.h"
#include "platform/time/Time.h"

namespace engine {

namespace {

class SandboxController;

struct Store {
  PurchaseRecords records;
  // Every controller started in this process, each with its listener: the
  // store holds them as long as it runs.
  std::vector<std::shared_ptr<SandboxController>> controllers;
  Ref<GameObject> dialog;
  // Set from an accepted Buy until its delivery runs. Together with dialog it covers both stages
  // of a purchase, so InitiatePurchase can refuse a second one at either.
  bool purchaseInFlight = false;
  // Pending purchases already handed to a listener in this process, so a
  // second controller's start does not deliver them again.
  std::set<std::string> deliveredThisRun;
};
Store store;

// Reads a setting in milliseconds and gives seconds, so 300 becomes 0.3. A negative setting counts
// as 0.
double Seconds(const std::string& key, int defaultMs) {
  return std::max(0, Settings::GetInt(key, defaultMs)) / 1000.0;
}

void After(double seconds, MainThreadQueue::Task task) {
  MainThreadQueue::PostAt(Time::unscaledTime() + seconds, std::move(task));
}

// An empty result means start-up succeeds. A misspelt setting fails start-up with an error in the
// log instead of passing as "ok".
std::optional<InitializationFailureReason> InitAnswer() {
  const std::string answer = Settings::GetString("purchases.init", "ok");
  if (answer == "ok") return std::nullopt;
  for (auto r : {InitializationFailureReason::PurchasingUnavailable, InitializationFailureReason::NoProductsAvailable,
                 InitializationFailureReason::AppNotKnown}) {
    if (answer == ToString(r)) return r;
  }
  Debug::LogError("Store sandbox: setting purchases.init is '" + answer + "', not \"ok\" or a failure reason; " +
                  "start-up fails with PurchasingUnavailable");
  return InitializationFailureReason::PurchasingUnavailable;
}

std::optional<PurchaseFailureReason> BuyAnswer() {
  const std::string answer = Settings::GetString("purchases.purchase", "ok");
  if (answer == "ok") return std::nullopt;
  // Walks the enum by number, which relies on the reasons being contiguous from 0 with Unknown
  // last. A reason placed after Unknown would not be found by its name.
  for (int r = 0; r <= static_cast<int>(PurchaseFailureReason::Unknown); ++r) {
    if (answer == ToString(static_cast<PurchaseFailureReason>(r))) return static_cast<PurchaseFailureReason>(r);
  }
  Debug::LogError("Store sandbox: setting purchases.purchase is '" + answer + "', not \"ok\" or a failure reason; " +
                  "the purchase fails with Unknown");
  return PurchaseFailureReason::Unknown;
}

// With no dialog up this only clears the reference, so both button handlers can call it without a
// check.
void TakeDownDialog() {
  if (GameObject* canvas = store.dialog.get()) {
    canvas->SetActive(false);  // gone for touches and look-ups at once
    Destroy(canvas);
  }
  store.dialog = nullptr;
}

// One object is the controller, the extension provider and the Apple extension. It must be owned
// by a shared_ptr, because its delayed tasks and button handlers take weak pointers through
// shared_from_this.
class SandboxController : public StoreController,
                          public ExtensionProvider,
                          public AppleExtensions,
                          public std::enable_shared_from_this<SandboxController> {
 public:
  SandboxController(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder)
      : listener_(std::move(listener)) {
    for (const ProductDefinition& d : builder.products()) {
      Product p;
      p.definition = d;
      // The price is looked up by the store's id, while the records and WithID use the game's id.
      // It is read once here, so a later change of the setting does not reach this controller.
      p.metadata.localizedPriceString = Settings::GetString("purchases.price." + d.storeSpecificId, "");
      p.metadata.localizedTitle = d.id;
      p.availableToPurchase = !p.metadata.localizedPriceString.empty();
      products_.push_back(p);
    }
  }

  // The pointer goes into products_, which is filled in the constructor and not changed after, so
  // it stays valid as long as the controller lives. Null means the id is not in the catalogue.
  const Product* WithID(const std::string& id) const override {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const Product& p) { return p.definition.id == id; });
    return it == products_.end() ? nullptr : &*it;
  }
  const std::vector<Product>& all() const override { return products_; }

  // Refusals are checked in order: not for sale, another purchase under way, already owned. They
  // reach the listener through OnPurchaseFailed, as nothing is returned to the caller. Consumables
  // skip the ownership check and can be bought again.
  void InitiatePurchase(const Product& asked) override {
    const Product* product = WithID(asked.definition.id);
    if (!product || !product->availableToPurchase) return Fail(asked, PurchaseFailureReason::ProductUnavailable);
    if (store.dialog || store.purchaseInFlight) return Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    if (product->definition.type != ProductType::Consumable && store.records.Owns(product->definition.id)) {
      return Fail(*product, PurchaseFailureReason::DuplicateTransaction);
    }
    const PurchaseDialog dialog = BuildPurchaseDialog(*product);
    store.dialog = dialog.canvas;
    std::weak_ptr<SandboxController> self = shared_from_this();
    // The handlers keep a copy, since the pointer is good only while the controller lives and the
    // click comes later.
    const Product bought = *product;
    dialog.buy->onClick.AddListener([self, bought] {
      if (auto c = self.lock()) c->Bought(bought);
    });
    dialog.cancel->onClick.AddListener([self, bought] {
      TakeDownDialog();
      if (auto c = self.lock()) c->Fail(bought, PurchaseFailureReason::UserCancelled);
    });
  }

  void ConfirmPendingPurchase(const Product& product) override {
    // Finish takes records out of the pending list, so the loop runs over a copy.
    const std::vector<PurchaseRecord> pending = store.records.pending();
    for (const PurchaseRecord& r : pending) {
      // A purchase still waiting for its delivery stays pending, so confirming an earlier purchase
      // of the same product cannot end one the listener has not seen.
      if (r.product == product.definition.id && store.deliveredThisRun.count(r.transaction)) Finish(r);
    }
  }

  AppleExtensions& GetAppleExtensions() override { return *this; }

  // Purchases the catalogue does not list are passed over. The callback gets true after the
  // deliveries, also when nothing was owned.
  void RestoreTransactions(std::function<void(bool)> done) override {
    std::weak_ptr<SandboxController> self = shared_from_this();
    After(Seconds("purchases.deliverMs", 300), [self, done = std::move(done)] {
      auto c = self.lock();
      if (!c) return;
      for (const PurchaseRecord& r : store.records.owned()) {
        if (c->WithID(r.product)) c->Deliver(r, true);
      }
      if (done) done(true);
    });
  }

  // Tells whether the product is in this controller's catalogue, not whether it was bought;
  // purchases owned are in store.records.
  bool Owns(const std::string& product) const { return WithID(product) != nullptr; }
  StoreListener& listener() { return *listener_; }
  // A listener that keeps its controller would keep both alive for good.
  void ForgetListener() { listener_.reset(); }

  // Hands a purchase to the listener; a "complete" answer ends it.
  void Deliver(const PurchaseRecord& record, bool restored) {
    const Product* product = WithID(record.product);
    if (!product) return;
    PurchaseEventArgs args{*product, restored};
    args.purchasedProduct.transactionID = record.transaction;
    // Marked before the listener runs, so a ConfirmPendingPurchase made from inside
    // ProcessPurchase already finds the transaction. Restored purchases are not pending and are
    // left unmarked.
    if (!restored) store.deliveredThisRun.insert(record.transaction);
    const PurchaseProcessingResult answer = listener_->ProcessPurchase(args);
    if (!restored && answer == PurchaseProcessingResult::Complete) Finish(record);
  }

 private:
  void Fail(const Product& product, PurchaseFailureReason reason) {
    std::weak_ptr<SandboxController> self = shared_from_this();
    // Queued even with no delay, so the failure takes the same route as the other answers. The
    // weak pointer drops it if the controller is gone by then.
    After(0, [self, product, reason] {
      if (auto c = self.lock()) c->listener_->OnPurchaseFailed(product, reason);
    });
  }

  void Bought(const Product& product) {
    TakeDownDialog();
    if (const auto failure = BuyAnswer()) return Fail(product, *failure);
    const PurchaseRecord record{store.records.NewTransaction(), product.definition.id};
    // Recorded before the delay: if the game ends between Buy and delivery, the purchase is still
    // pending at the next start and DeliverPending hands it over.
    store.records.AddPending(record);
    store.purchaseInFlight = true;
    std::weak_ptr<SandboxController> self = shared_from_this();
    After(Seconds("purchases.deliverMs", 300), [self, record] {
      // Cleared before the delivery, so the listener can start another purchase from inside
      // ProcessPurchase, and cleared even when the controller is gone.
      store.purchaseInFlight = false;
      if (auto c = self.lock()) c->Deliver(record, false);
    });
  }

  void Finish(const PurchaseRecord& record) {
    // A purchase confirmed inside ProcessPurchase and then answered Complete comes here twice. The
    // second call finds nothing pending and stops, so the product is not added to the owned list
    // again.
    if (!store.records.RemovePending(record.transaction)) return;
    const Product* product = WithID(record.product);
    if (product && product->definition.type != ProductType::Consumable) store.records.AddOwned(record);
  }

  std::shared_ptr<StoreListener> listener_;
  std::vector<Product> products_;
};

// What Google Play reports at every start: the non-consumables owned, as
// restored purchases (there is no restore to ask for on Android).
void DeliverOwnedOnAndroid(SandboxController& controller) {
  if (Application::platform() != RuntimePlatform::Android) return;
  // A copy, because a listener that confirms a pending purchase during the delivery can add to the
  // owned list.
  const std::vector<PurchaseRecord> owned = store.records.owned();
  for (const PurchaseRecord& r : owned) {
    if (controller.Owns(r.product)) controller.Deliver(r, true);
  }
}

// The purchases left pending for `controller`'s products, delivered once
// per process.
void DeliverPending(SandboxController& controller) {
  // A copy, because a Complete answer removes the record from the list being walked.
  const std::vector<PurchaseRecord> pending = store.records.pending();
  for (const PurchaseRecord& r : pending) {
    if (!controller.Owns(r.product) || store.deliveredThisRun.count(r.transaction)) continue;
    Debug::Log("Store sandbox: delivering the pending purchase " + r.transaction + " of " + r.product);
    controller.Deliver(r, false);
  }
}

const StaticReset reset{ResetStage::Systems, [] {
  // The game may still hold a controller it got from OnInitialized, so clearing the list alone
  // would not release the listener. The records are left as they are, and with deliveredThisRun
  // empty the pending purchases are delivered again at the next start.
  for (const auto& controller : store.controllers) controller->ForgetListener();
  store.controllers.clear();
  store.dialog = nullptr;
  store.purchaseInFlight = false;
  store.deliveredThisRun.clear();
}};

}  // namespace

void Purchasing::Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& builder) {
  auto controller = std::make_shared<SandboxController>(std::move(listener), builder);
  store.controllers.push_back(controller);
  After(Seconds("purchases.initMs", 300), [controller] {
    // The answer is read when the delay has passed, not when Initialize is called.
    if (const auto failure = InitAnswer()) {
      controller->listener().OnInitializeFailed(*failure);
      return;
    }
    // OnInitialized comes first so the listener has its controller before purchases arrive and can
    // confirm them.
    controller->listener().OnInitialized(controller, controller);
    DeliverOwnedOnAndroid(*controller);
    DeliverPending(*controller);
  });
}

// Start-up deliveries read these records, so saved purchases reach the game only if the folder is
// open by the time the delayed task of Initialize runs.
void StoreSandbox::Open(const std::filesystem::path& profileDir) { store.records.Open(profileDir); }
void StoreSandbox::Close() { store.records.Close(); }
bool StoreSandbox::DialogOnScreen() { return static_cast<bool>(store.dialog); }

}  // namespace engine
