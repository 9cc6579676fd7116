#pragma once
// The car picker: one page per car. Every page change shows that car's
// price, name, abilities and selection marker and sets the buy and select
// buttons; it stores nothing. The stored abilities are those of the
// selected car, written when a car is selected (MainMenuButtonManager).
// Each time it is enabled it starts again at startingPage, writes the store
// mode "car" and marks the free car 9 as owned.
//
// Scene data: the pager's fields (SnapPager.h), the texts, markers and the
// select button's object, NewCarNamesArray (19 names), CarFeatureSliders
// (damage tolerance, car fix, oil viscosity, fuel: the shown car's values).
#include <string>
#include <vector>

#include "menus/CarCatalogue.h"
#include "menus/SnapPager.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class ScrollSnapRect : public engine::ScriptBase<ScrollSnapRect, SnapPager> {
 public:
  engine::Ref<engine::Text> CarPriceText, CarNameText;
  engine::Ref<engine::GameObject> ChoosenCar_Select_on, ChoosenCar_Select_off;
  engine::Ref<engine::GameObject> SelectThisCarButton_base;
  std::vector<std::string> NewCarNamesArray = store::DefaultCarNames();
  std::vector<engine::Ref<engine::Slider>> CarFeatureSliders;

  // The abilities of the car last shown.
  static inline int DamageToleranceValue = 0, CarFixValue = 0, OilViscosityValue = 0, FulePowerValue_Slider = 0,
                    FulePowerValue_Order = 0;
  static inline engine::Ref<ScrollSnapRect> inst;
  static inline engine::Ref<ScrollSnapRect> scrollSnapRect;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void NextScreen() override;
  void PreviousScreen() override;

  int GetSelectedCarPrice() const { return store::CarPrice(currentPage_); }
  // Shows the car's abilities (an index outside the catalogue keeps the last ones).
  void CarFeature_ChangeSliders(int CurrentCar);
  void SetCarPriceText();
  void ChoosenCar_Selected_true();
  void ChoosenCar_Selected_false();

 protected:
  void OnPageChanged() override;

 private:
  static inline const engine::StaticValues statics_{DamageToleranceValue, CarFixValue,   OilViscosityValue,
                                                    FulePowerValue_Slider, FulePowerValue_Order, inst,
                                                    scrollSnapRect};
};
