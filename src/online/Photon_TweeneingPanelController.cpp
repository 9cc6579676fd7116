/*
 * Slides the menu and waiting panels in opposite directions, and polls each frame for the back key
 * and the start button, handing both to whatever PhotonLobby::inst holds.
 */
#include "online/Photon_TweeneingPanelController.h"

#include "online/PhotonLobby.h"
#include "online/RoomSession.h"

using namespace engine;

void Photon_TweeneingPanelController::Start() {
  online::SlidePanel(WaitingPanel, {0, 0});
  online::SlidePanel(MainMenu, {2000, 0});
}

void Photon_TweeneingPanelController::Update() {
  if (online::BackKeyDown()) HomeButton();
  // The flag lets the active button trigger DelayStart at most once, not again on each later
  // frame.
  if (!foronce || !StartButton || !StartButton->activeSelf()) return;
  if (PhotonLobby* lobby = PhotonLobby::inst.get()) lobby->DelayStart();
  foronce = false;
}

void Photon_TweeneingPanelController::HomeButton() {
  if (PhotonLobby* lobby = PhotonLobby::inst.get()) lobby->DelayCancel();
}

void Photon_TweeneingPanelController::WaitingPanel_Out() {
  online::SlidePanel(WaitingPanel, {-2000, 0});
  online::SlidePanel(MainMenu, {0, 0});
}
