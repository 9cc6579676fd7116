#pragma once
// The second purchase controller, kept across scene loads (a later copy
// removes itself): it registers one ad-removal product under its own id,
// "com.kestrelbay.spinnaker.noads", and grants nothing for it, so no
// screen sells it. The store delivers to it only that product's purchases.
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class IAPManeger : public engine::Script<IAPManeger> {
 public:
  static inline const std::string kProduct_NOAds = "com.kestrelbay.spinnaker.noads";

  static inline std::shared_ptr<engine::StoreController> m_StoreController;
  static inline std::shared_ptr<engine::ExtensionProvider> m_StoreExtensionProvider;
  static inline engine::Ref<IAPManeger> instance;

  IAPManeger();
  void Awake() override;
  void Start() override;

  void BuyNoAds();
  void RestorePurchases();

 private:
  static inline bool initialising_ = false;
  friend class NoAdsStoreListener;
  static inline const engine::StaticValues statics_{m_StoreController, m_StoreExtensionProvider, instance,
                                                    initialising_};
};
