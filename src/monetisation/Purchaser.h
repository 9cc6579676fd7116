#pragma once
// A purchase controller no scene carries: it registers a non-consumable
// ad removal ("tarmacrush_purchaser_noads") and a subscription
// ("tarmacrush_purchaser_subscription") and only logs what the store
// delivers, answering "complete".
#include <memory>
#include <string>

#include "platform/purchasing/Purchasing.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class Purchaser : public engine::Script<Purchaser> {
 public:
  static inline const std::string kProductIDNonConsumable = "tarmacrush_purchaser_noads";
  static inline const std::string kProductIDSubscription = "tarmacrush_purchaser_subscription";

  static inline std::shared_ptr<engine::StoreController> m_StoreController;

  void Start() override;
  void BuyNonConsumable();
  void BuySubscription();

 private:
  friend class LoggingStoreListener;
  static inline const engine::StaticValues statics_{m_StoreController};
};
