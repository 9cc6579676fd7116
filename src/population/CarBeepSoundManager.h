#pragma once
// The traffic's honks: plays one of its sources, chosen at random, when
// both the sound effects and the music are switched on.
//
// Scene data: carBeepSounds.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class CarBeepSoundManager : public engine::Script<CarBeepSoundManager> {
 public:
  std::vector<engine::Ref<engine::AudioSource>> carBeepSounds;

  static inline engine::Ref<CarBeepSoundManager> inst;

  void Awake() override;
  void PlayrandomSound();
 private:
  static inline const engine::StaticValues statics_{inst};
};
