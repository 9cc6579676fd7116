#pragma once
// The holder of a race scene's background sounds and the panels its
// game-over sequence shows. Before its first frame it marks the race as
// being driven and, with music on, starts the engine, music and traffic
// loops.
//
// Scene data: the four audio sources and the six objects.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class CarGameObjectHolder : public engine::Script<CarGameObjectHolder> {
 public:
  engine::Ref<engine::AudioSource> CarMusicBackSound, CarEngineBackSound, BreakCrashedSound, OtherCarsBackgroundMusic;
  engine::Ref<engine::GameObject> GameOverPanel, GameOverRoad, ButtonLeft, ButtonRight, PauseButton,
      GameShowenCounter;

  static inline engine::Ref<CarGameObjectHolder> inst;
  // The online race's damage total, in percent.
  static inline float CarReparePersantage = 0;

  void Start() override;

 private:
  static inline const engine::StaticValues statics_{inst, CarReparePersantage};
};
