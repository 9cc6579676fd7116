#pragma once
// Pause, resume, restart, home and exit in the online race. Pausing stops
// this phone only (its clock and road; the other phone races on). Restart
// and home both leave the race: they leave the room, disconnect and return
// to "MainMenu" (a race cannot be restarted alone); exit also quits.
//
// Scene data: PauseMenu, PauseButton, MoveCarRight, MoveCarLeft,
// Showen_counterGame, and the three sounds.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class Photon_ButtonManager : public engine::Script<Photon_ButtonManager> {
 public:
  engine::Ref<engine::GameObject> PauseMenu;
  engine::Ref<engine::GameObject> PauseButton;
  engine::Ref<engine::GameObject> MoveCarRight;
  engine::Ref<engine::GameObject> MoveCarLeft;
  engine::Ref<engine::GameObject> Showen_counterGame;
  engine::Ref<engine::AudioSource> CarBackGround_Engin;
  engine::Ref<engine::AudioSource> CarBackGround_music;
  engine::Ref<engine::AudioSource> BackGroundCars_music;
  int popup_counter = 0;

  static inline bool popup_for_once = true;

  void Update() override;
  void Pause_Button();
  void Resume_Button();
  void Exit_Button();
  void Restart_Button();
  void Home_Button();

 private:
  void LeaveTheRace();
  void ShowSteering(bool shown);
  template <class F>
  void EachSound(F f);
  static inline const engine::StaticValues statics_{popup_for_once};
};
