#pragma once
// The random lobby's two panels: the waiting panel slides in at start, and
// the search starts by itself the first time the lobby shows its start
// button (that is, as soon as the connection is up). The back key does
// what the home button does.
//
// Scene data: MainMenu, WaitingPanel, StartButton (the lobby's
// delayStartButton).
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/RectTransform.h"

class Photon_TweeneingPanelController : public engine::Script<Photon_TweeneingPanelController> {
 public:
  engine::Ref<engine::RectTransform> MainMenu, WaitingPanel;
  engine::Ref<engine::GameObject> StartButton;
  bool foronce = true;

  void Start() override;
  void Update() override;
  void HomeButton();
  void WaitingPanel_Out();
};
