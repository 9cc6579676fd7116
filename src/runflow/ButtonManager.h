#pragma once
// The buttons of the single-player run screen: pause, resume, restart,
// home, quit behind a confirmation panel, and the one sound button that
// drives both sound keys. It plays or pauses the run's three sounds by
// those keys, answers the phone's back key with a pause, and shows the
// tap-to-move hint in the first run after installation.
//
// Scene data: PauseMenu, PauseButton, Showen_counterGame (the in-run
// display), AreYueSurePanel (the quit question), TapToMove (the hint, with a
// text label on it or below it), Off_BG_Music and On_BG_Music (the sound
// button's two faces), CarBackGround_Engin, CarBackGround_music and
// BackGroundCars_music (the engine, music and traffic sounds). Buttons are
// bound to the operations below.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class ButtonManager : public engine::Script<ButtonManager> {
 public:
  engine::Ref<engine::GameObject> PauseMenu;
  engine::Ref<engine::GameObject> PauseButton;
  engine::Ref<engine::GameObject> Showen_counterGame;
  engine::Ref<engine::GameObject> AreYueSurePanel;
  engine::Ref<engine::GameObject> TapToMove;
  engine::Ref<engine::GameObject> Off_BG_Music;
  engine::Ref<engine::GameObject> On_BG_Music;
  engine::Ref<engine::AudioSource> CarBackGround_Engin;
  engine::Ref<engine::AudioSource> CarBackGround_music;
  engine::Ref<engine::AudioSource> BackGroundCars_music;
  // Frames since the last back-key pause.
  int popup_counter = 0;

  // The back key may open the pause menu (false while paused).
  static inline bool popup_for_once = true;
  // Game-over panels and continue reloads so far: every third one after the
  // first shows an interstitial.
  static inline int AdsCounter = 0;
  static inline engine::Ref<ButtonManager> inst;

  void Awake() override { inst = this; }
  void Start() override;
  void Update() override;

  void Pause_Button();
  void Resume_Button();
  void SoundButton();
  void AreYouSure_Button();
  void BackToPauseMenu();
  void Exit_Button();
  void Restart_Button();
  void Home_Button();

  // The three run sounds.
  void PlayAllSounds();
  void PauseAllSounds();
  void StopAllSounds();

 private:
  void ShowTapToMoveHint();
  // Shows the sound button's face for `on`.
  void ShowSoundFace(bool on);
  // Flips one sound key between "true" and "false"; returns the new state.
  bool FlipSoundKey(const char* key);
 private:
  static inline const engine::StaticValues statics_{popup_for_once, AdsCounter, inst};
};
