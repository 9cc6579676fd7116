/*
 * Handles the online race's pause menu and the ways out of it. Pause and resume mirror each other
 * over the clock, the buttons, the sounds and popup_for_once, which records that no pause is open.
 * Restart, home and exit all go through LeaveTheRace, which clears the steering and leaves the
 * room before the disconnection starts.
 */
#include "online/Photon_ButtonManager.h"

#include "online/PhotonPlayerGameSetup.h"
#include "online/PhotonPlayerMovement.h"
#include "online/RoomSession.h"
#include "online/WaitingRoomController.h"
#include "platform/app/Application.h"
#include "platform/rooms/RoomClient.h"
#include "platform/time/Time.h"
#include "prefs/Keys.h"
#include "run/CarRepareometer.h"
#include "run/SoundSwitches.h"

using namespace engine;

namespace {
bool MusicOn() { return sound_switches::IsOn(prefs::keys::OnOff_MusicBGGame); }
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Visits the sounds that are set and skips the rest, so a scene may leave some of them out.
template <class F>
void Photon_ButtonManager::EachSound(F f) {
  for (const Ref<AudioSource>& source : {CarBackGround_Engin, CarBackGround_music, BackGroundCars_music}) {
    if (source) f(*source);
  }
}

void Photon_ButtonManager::Update() {
  if (!online::BackKeyDown()) return;
  // While paused, popup_for_once is false and the pause button is hidden, so a second press of the
  // back key does nothing.
  if (popup_for_once && PauseButton && PauseButton->activeInHierarchy()) Pause_Button();
}

void Photon_ButtonManager::ShowSteering(bool shown) {
  SetShown(MoveCarRight, shown);
  SetShown(MoveCarLeft, shown);
}

void Photon_ButtonManager::Pause_Button() {
  SetShown(Showen_counterGame, false);
  ShowSteering(false);
  SetShown(PauseMenu, true);
  SetShown(PauseButton, false);
  if (MusicOn()) EachSound([](AudioSource& s) { s.Pause(); });
  popup_for_once = false;
  // The clock is shared by the whole process, so resume, restart and home each put it back to 1.
  Time::timeScale = 0;
}

void Photon_ButtonManager::Resume_Button() {
  Time::timeScale = 1;
  popup_for_once = true;
  SetShown(Showen_counterGame, true);
  ShowSteering(true);
  SetShown(PauseMenu, false);
  SetShown(PauseButton, true);
  if (MusicOn()) EachSound([](AudioSource& s) { s.UnPause(); });
}

void Photon_ButtonManager::LeaveTheRace() {
  PhotonPlayerMovement::ResetSteering();
  // The waiting room lived on into the race to tell of a departure; the
  // race is left, so it goes too.
  if (WaitingRoomController::waitingRoomController) Destroy(WaitingRoomController::waitingRoomController->gameObject());
  RoomClient::LeaveRoom();
  RoomClient::LeaveLobby();
  // Comes last because it starts the routine that waits for the disconnection and loads the menu.
  // Without the setup object the room is still left, but no menu is loaded from here.
  if (PhotonPlayerGameSetup::photonPlayerGameSetup) PhotonPlayerGameSetup::photonPlayerGameSetup->DisconnectPlayer();
}

void Photon_ButtonManager::Exit_Button() {
  popup_for_once = true;
  LeaveTheRace();
  // Quitting follows LeaveTheRace so that the room is asked to let this player go first.
  Application::Quit();
}

void Photon_ButtonManager::Restart_Button() {
  Time::timeScale = 1;
  popup_for_once = true;
  SetShown(Showen_counterGame, true);
  if (CarRepareometer::carRepareometer) CarRepareometer::Reset();
  if (MusicOn()) EachSound([](AudioSource& s) { s.Play(); });
  ShowSteering(true);
  LeaveTheRace();
}

void Photon_ButtonManager::Home_Button() {
  Time::timeScale = 1;
  popup_for_once = true;
  if (CarRepareometer::carRepareometer) CarRepareometer::Reset();
  ShowSteering(true);
  if (MusicOn()) EachSound([](AudioSource& s) { s.Stop(); });
  LeaveTheRace();
}
