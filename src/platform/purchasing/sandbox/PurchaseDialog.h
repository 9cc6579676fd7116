#pragma once
// The store sandbox's purchase dialog, drawn with widgets on a canvas of
// its own above every game canvas ("PurchaseDialog"): what is bought, its
// price, and the buttons "PurchaseBuyButton" and "PurchaseCancelButton".
// Its backdrop takes every touch. It lives across scene loads until the
// store takes it down.
#include "platform/core/GameObject.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/ui/Button.h"

namespace engine {

struct PurchaseDialog {
  GameObject* canvas = nullptr;
  Button* buy = nullptr;
  Button* cancel = nullptr;
};

PurchaseDialog BuildPurchaseDialog(const Product& product);

}  // namespace engine
