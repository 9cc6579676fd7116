#pragma once
// The garage's three tabs: cars, drivers and coins. A tab slides its panel
// in (to (0, 0) over 0.5 s) and the two others out (to (-2000, 0)), shows
// its active look and writes the store mode. The coin tab offers a rewarded
// video worth 8 coins; the ad controller pays it and refreshes the coin
// texts.
//
// Scene data: the three panels, the name line's object, the video texts
// (one English, two Arabic lines), the bottom buttons' object (hidden on the
// coin tab), each tab's two looks (0 normal, 1 active), the car picker's
// content, the video button and the button resting with it (ButtomButton2).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/routines/Routine.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class CarStoreButtons : public engine::Script<CarStoreButtons> {
 public:
  engine::Ref<engine::RectTransform> CarPanel, CoinPanel, PlayerPanel;
  engine::Ref<engine::GameObject> CarNameText;
  engine::Ref<engine::Text> WatchAdsVideo_EN;
  std::vector<engine::Ref<engine::Text>> AR_WatchAdsVideo;
  engine::Ref<engine::GameObject> ButtomButton;
  std::vector<engine::Ref<engine::GameObject>> Car_Button, Driver_Button, Coin_Button;
  engine::Ref<engine::RectTransform> CarContent;
  engine::Ref<engine::Button> AdsButton, ButtomButton2;

  static inline engine::Ref<CarStoreButtons> inst;

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kParkedX = -2000;
  static constexpr float kVideoButtonRestSeconds = 3;

  void Start() override;

  void ShowCarPanel();
  void ShowPlayerPanel();
  void ShowCoinPanel();
  void DisableALLShopPanel();
  void ShowAdsBtn();
  void CarPanelIn();
  void DriverPanelIn();
  void CoinPanelIn();
  void CarPanelOut();
  void DriverPanelOut();
  void CoinPanelOut();

 private:
  engine::Routine WaitForXSeconds();
  void ShowVideoOffer();
  void ShowActiveTab(const std::vector<engine::Ref<engine::GameObject>>& active);

  static inline const engine::StaticValues statics_{inst};
};
