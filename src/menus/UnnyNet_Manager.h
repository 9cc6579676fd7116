#pragma once
// The social backend kit's example screen: who the player is signed in as,
// a button that reports the best distance, and the way back to the menu.
//
// Scene data: GuestNameText, StatusText.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class UnnyNet_Manager : public engine::Script<UnnyNet_Manager> {
 public:
  engine::Ref<engine::Text> GuestNameText;
  engine::Ref<engine::Text> StatusText;

  void Start() override;
  void ReportBest();
  void BackToMenu();
};
