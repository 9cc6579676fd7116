/*
 * Handles the run's pause menu, its sounds and the ways out of a run. Pause_Button freezes game
 * time and clears popup_for_once, which keeps Escape from pausing again until Resume_Button or a
 * way out sets it. Restart_Button and Home_Button put the time scale and the run's shared state
 * back before they load a scene. The stored sound switches are read again at each step that starts
 * sounds.
 */
#include "runflow/ButtonManager.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/SoundSwitches.h"
#include "run/testmovecar.h"
#include "runflow/RunFlowSteps.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr float kHintStepSeconds = 2;

void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}
void Pause(const Ref<AudioSource>& source) {
  if (source) source->Pause();
}
void Stop(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

// A key the player never set counts as on.
bool ReadsOnOrUnset(const char* key) {
  const std::string value = PlayerPrefs::GetString(key);
  return value == prefs::kTrue || value.empty();
}

}  // namespace

void ButtonManager::Start() {
  if (sound_switches::SoundIsOn()) {
    PlayAllSounds();
  } else {
    PauseAllSounds();
  }
  if (ReadsOnOrUnset(keys::FirstTimePlaying_GamePlay)) {
    // Stored before the hint is shown, so later starts of the scene skip it.
    PlayerPrefs::SetString(keys::FirstTimePlaying_GamePlay, prefs::kFalse);
    ShowTapToMoveHint();
  } else {
    TapToMove->SetActive(false);
  }
}

// Grows in, fades out, then goes away: each step starts when the last ends.
void ButtonManager::ShowTapToMoveHint() {
  GameObject& hint = *TapToMove;
  hint.SetActive(true);
  hint.transform.localScale = {0, 0, 1};
  Ref<Text> label = hint.GetComponentInChildren<Text>();
  Ref<GameObject> hintRef = hint;
  // The callbacks hold Refs and test them, because the label or the hint can be gone by the time a
  // two-second step ends.
  DOScale(hint.transform, 1, kHintStepSeconds).OnComplete([label, hintRef] {
    if (!label) return;
    DOFade(*label, 0, kHintStepSeconds).OnComplete([hintRef] {
      if (hintRef) hintRef->SetActive(false);
    });
  });
}

void ButtonManager::Update() {
  if (Application::platform() != RuntimePlatform::Android) return;
  // Counts frames, so Escape works from the second frame on; a pause by Escape starts the count
  // again from 0.
  ++popup_counter;
  if (Input::GetKeyDown(KeyCode::Escape) && popup_for_once && popup_counter > 1) {
    Pause_Button();
    popup_counter = 0;
  }
}

void ButtonManager::Pause_Button() {
  if (sound_switches::SoundIsOn()) {
    ShowSoundFace(true);
    // The music plays on under the pause menu.
    Pause(CarBackGround_Engin);
    Pause(BackGroundCars_music);
  } else {
    ShowSoundFace(false);
  }
  Showen_counterGame->SetActive(false);
  PauseMenu->SetActive(true);
  PauseButton->SetActive(false);
  popup_for_once = false;
  // Scaled time stops here, and the run clock with it.
  Time::timeScale = 0;
}

void ButtonManager::Resume_Button() {
  Time::timeScale = 1;
  popup_for_once = true;
  Showen_counterGame->SetActive(true);
  PauseMenu->SetActive(false);
  PauseButton->SetActive(true);
  if (sound_switches::SoundIsOn()) {
    Debug::Log(" Resume_Button() true");
    Play(CarBackGround_Engin);
    Play(BackGroundCars_music);
  } else {
    PauseAllSounds();
  }
}

void ButtonManager::SoundButton() {
  ShowSoundFace(FlipSoundKey(keys::OnOff_MusicS));
  // The second call decides the face shown. The keys flip separately, so if they differ they stay
  // different: on and off become off and on, and the face shows on.
  ShowSoundFace(FlipSoundKey(keys::OnOff_MusicBGGame));
  if (sound_switches::SoundIsOn()) {
    // Only the music restarts; the engine and traffic sounds wait for Resume_Button.
    Play(CarBackGround_music);
  } else {
    PauseAllSounds();
  }
}

bool ButtonManager::FlipSoundKey(const char* key) {
  const bool on = !sound_switches::IsOn(key);
  PlayerPrefs::SetString(key, on ? prefs::kTrue : prefs::kFalse);
  return on;
}

// Keeps exactly one of the two faces active.
void ButtonManager::ShowSoundFace(bool on) {
  On_BG_Music->SetActive(on);
  Off_BG_Music->SetActive(!on);
}

void ButtonManager::AreYouSure_Button() {
  AreYueSurePanel->SetActive(true);
  PauseMenu->SetActive(false);
}

void ButtonManager::BackToPauseMenu() {
  AreYueSurePanel->SetActive(false);
  PauseMenu->SetActive(true);
}

void ButtonManager::Exit_Button() {
  popup_for_once = true;
  runflow::ClearRunTimers();
  Application::Quit();
}

void ButtonManager::Restart_Button() {
  Time::timeScale = 1;
  runflow::ClearRunPauseFlags();
  runflow::ClearRunTimers();
  popup_for_once = true;
  Showen_counterGame->SetActive(true);
  if (sound_switches::SoundIsOn()) {
    Play(CarBackGround_Engin);
    Play(BackGroundCars_music);
  } else {
    PauseAllSounds();
  }
  // The direction is static and survives the reload, so it has to be set back explicitly.
  testmovecar::ResetMovementDirection();
  runflow::ReloadActiveScene();
}

void ButtonManager::Home_Button() {
  Time::timeScale = 1;
  runflow::ClearRunPauseFlags();
  runflow::ClearRunTimers();
  popup_for_once = true;
  // Unlike a restart, this silences all three sources without asking the switches.
  StopAllSounds();
  testmovecar::ResetMovementDirection();
  // Leaving the run goes ahead whatever the load reports.
  try {
    SceneManager::LoadScene("MainMenu");
  } catch (...) {
  }
}

void ButtonManager::PlayAllSounds() {
  Play(CarBackGround_Engin);
  Play(CarBackGround_music);
  Play(BackGroundCars_music);
}

void ButtonManager::PauseAllSounds() {
  Pause(CarBackGround_Engin);
  Pause(CarBackGround_music);
  Pause(BackGroundCars_music);
}

void ButtonManager::StopAllSounds() {
  Stop(CarBackGround_Engin);
  Stop(CarBackGround_music);
  Stop(BackGroundCars_music);
}
