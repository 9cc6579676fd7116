#pragma once
// Shows the player's banked coins on the label of its own object, refreshed
// whenever the object is shown or hidden.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class CurrentCoinText : public engine::Script<CurrentCoinText> {
 public:
  engine::Ref<engine::Text> CoinText;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMoney();
  void LogAndShowMoney();
};
