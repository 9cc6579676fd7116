#pragma once
// The race scene's holder of its sounds and panels. At creation it marks
// the race as being driven ("IsGameOverHappened" = "false"); before the
// first frame it starts the race's sounds when sound is on. Its damage
// figure is the race car's.
//
// Scene data: the objects and sounds below.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class CarGameObjectHolder : public engine::Script<CarGameObjectHolder> {
 public:
  engine::Ref<engine::GameObject> GameShowenCounter;  // the in-race display
  engine::Ref<engine::GameObject> GameOverPanel;
  engine::Ref<engine::GameObject> PauseButton;
  engine::Ref<engine::GameObject> ButtonLeft;
  engine::Ref<engine::GameObject> ButtonRight;
  engine::Ref<engine::GameObject> GameOverRoad;  // the road surface, stopped at game over
  engine::Ref<engine::AudioSource> BreakCrashedSound;
  engine::Ref<engine::AudioSource> CarEngineBackSound;
  engine::Ref<engine::AudioSource> OtherCarsBackgroundMusic;
  engine::Ref<engine::AudioSource> CarMusicBackSound;

  // Damage of the race car, 0 to 100 and beyond.
  static inline float CarReparePersantage = 0;
  static inline engine::Ref<CarGameObjectHolder> inst;

  void Awake() override;
  void Start() override;

 private:
  static inline const engine::StaticValues statics_{CarReparePersantage, inst};
};
