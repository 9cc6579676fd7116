// The store sandbox as a controller sees it: which listener gets which
// purchase, what a "pending" answer keeps, and what comes back at a start.
#include <memory>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/purchasing/sandbox/StoreSandbox.h"
#include "platform/ui/Button.h"
#include "support/RunGame.h"

using namespace engine;

namespace {

// Records what the store tells it; answers deliveries with `answer`.
struct Listener : StoreListener {
  // ProcessPurchase reads this at each delivery, so a test may change it after Start and before
  // the purchase.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  StoreController* controller = nullptr;  // the store holds it until the engine is reset
  std::vector<std::string> delivered, failed;
  // Stays empty unless start-up fails, and then holds the reason as text.
  std::string initFailure;

  void OnInitialized(std::shared_ptr<StoreController> c, std::shared_ptr<ExtensionProvider>) override {
    // Keeps a plain pointer and no share in the controller, so it must not be used after Restart,
    // which resets the engine.
    controller = c.get();
  }
  void OnInitializeFailed(InitializationFailureReason reason) override { initFailure = ToString(reason); }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& p) override {
    // Recorded before the answer is given, so a purchase answered with Pending is listed here too.
    delivered.push_back(p.purchasedProduct.definition.id);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
    // One entry reads like "coins:UserCancelled", so a single comparison checks product, reason
    // and order together.
    failed.push_back(p.definition.id + ":" + ToString(reason));
  }
};

class StoreSandboxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Settings::Clear();
    // A price is what makes a product sellable. "unsold", used in the last test, is left out here
    // on purpose.
    for (const char* id : {"coins", "noads", "other"}) Settings::Set(std::string("purchases.price.") + id, "USD 1");
    StoreSandbox::Open(dir.path());
  }
  // Undoes SetUp in reverse: the store closes while its settings and the engine are still there.
  void TearDown() override {
    StoreSandbox::Close();
    Settings::Clear();
    EngineTest::TearDown();
  }

  // A controller for `products` (consumables), started and waited for.
  static std::shared_ptr<Listener> Start(const std::vector<std::string>& products) {
    auto listener = std::make_shared<Listener>();
    ConfigurationBuilder builder;
    for (const std::string& id : products) builder.AddProduct(id, ProductType::Consumable);
    Purchasing::Initialize(listener, builder);
    // The outcome of Initialize comes through the listener's callbacks. Half a second of frames
    // lets it arrive before a test uses `controller` or `initFailure`.
    Seconds(0.5);
    return listener;
  }
  static void Seconds(double s) { RunUntil(Time::unscaledTime() + s); }
  static void Answer(const char* button) {
    GameObject* go = GameObject::Find("PurchaseDialog/Sheet/" + std::string(button));
    // A failed ASSERT leaves only this helper, not the test that called it. It guards the pointer
    // used on the next line.
    ASSERT_NE(go, nullptr) << button;
    go->GetComponent<Button>()->onClick.Invoke();
    // Gives the result of the press time to reach the listener.
    Seconds(0.5);
  }
  // The next start of the game on the same folder.
  void Restart() {
    Engine::Reset();
    StoreSandbox::Open(dir.path());
  }

  // Lives as long as the fixture and so outlasts Restart. That is how a pending purchase is still
  // there for the next start.
  TempDir dir;
};

TEST_F(StoreSandboxTest, APurchaseLeftPendingGoesToTheControllerOfItsProductAtTheNextStart) {
  auto first = Start({"coins"});
  first->answer = PurchaseProcessingResult::Pending;
  first->controller->InitiatePurchase(*first->controller->WithID("coins"));
  Answer("PurchaseBuyButton");
  ASSERT_EQ(first->delivered, std::vector<std::string>{"coins"});

  Restart();
  // The controller without the product starts first, so a purchase handed to whoever comes first
  // would show up in the wrong list.
  auto other = Start({"other"});
  auto owner = Start({"coins"});
  EXPECT_TRUE(other->delivered.empty()) << "not the product of this controller";
  // `owner` keeps the default answer Complete, which settles the purchase; the third start below
  // relies on it.
  EXPECT_EQ(owner->delivered, std::vector<std::string>{"coins"});

  Restart();
  auto again = Start({"coins"});
  EXPECT_TRUE(again->delivered.empty()) << "completed at the second start";
}

TEST_F(StoreSandboxTest, APendingAnswerStaysUntilConfirmed) {
  auto listener = Start({"coins"});
  listener->answer = PurchaseProcessingResult::Pending;
  listener->controller->InitiatePurchase(*listener->controller->WithID("coins"));
  Answer("PurchaseBuyButton");
  // Without this call the purchase would come back at the next start, as in the test above.
  listener->controller->ConfirmPendingPurchase(*listener->controller->WithID("coins"));
  Restart();
  EXPECT_TRUE(Start({"coins"})->delivered.empty());
}

TEST_F(StoreSandboxTest, StartUpAndPurchasesFailAsTheSettingsSay) {
  Settings::Set("purchases.init", "AppNotKnown");
  EXPECT_EQ(Start({"coins"})->initFailure, "AppNotKnown");
  Settings::Set("purchases.init", "ok");
  auto listener = Start({"coins", "unsold"});
  EXPECT_FALSE(listener->controller->WithID("unsold")->availableToPurchase) << "no price, not sold";
  // Three requests with no wait between them. "unsold" is refused for want of a price, the first
  // "coins" opens the dialog, and the second "coins" is refused because the first is still
  // undecided. The cancel then ends the first one, so its failure is listed after the refusal of
  // the second.
  listener->controller->InitiatePurchase(*listener->controller->WithID("unsold"));
  listener->controller->InitiatePurchase(*listener->controller->WithID("coins"));
  listener->controller->InitiatePurchase(*listener->controller->WithID("coins"));
  Answer("PurchaseCancelButton");
  // Set only after the cancel, so it affects just the last purchase: the player presses buy and
  // the payment still fails.
  Settings::Set("purchases.purchase", "PaymentDeclined");
  listener->controller->InitiatePurchase(*listener->controller->WithID("coins"));
  Answer("PurchaseBuyButton");
  EXPECT_EQ(listener->failed, (std::vector<std::string>{"unsold:ProductUnavailable", "coins:ExistingPurchasePending",
                                                        "coins:UserCancelled", "coins:PaymentDeclined"}));
  EXPECT_TRUE(listener->delivered.empty());
}

}  // namespace
