#pragma once
// The driver picker: one page per driver. Every page change shows the
// driver's price, name (English or Arabic) and selection marker and sets the
// buy and select buttons. Each time it is enabled it starts again at
// startingPage and writes the store mode "driver".
//
// Scene data: the pager's fields (SnapPager.h), the texts, markers and the
// select button's object, the two name lists (8 names each).
#include <string>
#include <vector>

#include "menus/CarCatalogue.h"
#include "menus/SnapPager.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class DriversScrollSnapRect : public engine::ScriptBase<DriversScrollSnapRect, SnapPager> {
 public:
  engine::Ref<engine::Text> DriverPriceText, DriverNameText;
  std::vector<std::string> EN_DriverNames_Array = store::EnglishDriverNames();
  std::vector<std::string> AR_DriverNames_Array = store::ArabicDriverNames();
  engine::Ref<engine::GameObject> ChoosenCar_Select_on, ChoosenCar_Select_off;
  engine::Ref<engine::GameObject> SelectThisDriverButton_base;

  static inline engine::Ref<DriversScrollSnapRect> scrollSnapRect;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void NextScreen() override;
  void PreviousScreen() override;

  int GetSelectedDriverPrice() const { return store::DriverPrice(currentPage_); }
  void SetDriverPriceText();
  void ChoosenDriver_Selected_true();
  void ChoosenDriver_Selected_false();

 protected:
  void OnPageChanged() override { SetDriverPriceText(); }

 private:
  static inline const engine::StaticValues statics_{scrollSnapRect};
};
