#pragma once
// The two-player race on one phone: two cars on one road, each steered on
// its own half of the screen. A crash ends that player's drive; the one who
// drives further wins. A moment after the first crash (the other car has
// driven further by then) the race is decided: both clocks stop, the road
// and its traffic stand still, the traffic spawner is removed, and the
// result panel names the winner with both distances, or a draw when both
// cars crashed in the same physics step. Its restart reloads the scene, its
// home button goes to "MainMenu". The result is told by showing one of a
// fixed set of messages.
//
// Scene data: cars (player 1, then player 2), DistanceTexts (one per
// player), ResultPanel, WinnerMessages (the draw, then player 1 wins, then
// player 2 wins; all hidden), ResultDistanceTexts (one per player),
// TrafficSpawner (its object built switched off: the race switches it on
// TrafficStartDelay seconds of game time after the start, once the cars
// have glided into their lanes), PauseButton, PauseMenu (pausing stops game
// time; the menu resumes, restarts or goes home); optionally ResultDelay
// and TrafficStartDelay.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class TwoPlayerCar;

class TwoPlayerRace : public engine::Script<TwoPlayerRace> {
 public:
  std::vector<engine::Ref<TwoPlayerCar>> cars;
  std::vector<engine::Ref<engine::Text>> DistanceTexts;
  engine::Ref<engine::GameObject> ResultPanel;
  std::vector<engine::Ref<engine::GameObject>> WinnerMessages;
  std::vector<engine::Ref<engine::Text>> ResultDistanceTexts;
  engine::Ref<engine::GameObject> TrafficSpawner;
  engine::Ref<engine::GameObject> PauseButton;
  engine::Ref<engine::GameObject> PauseMenu;
  float ResultDelay = 1.5f;
  float TrafficStartDelay = 0;

  static inline engine::Ref<TwoPlayerRace> inst;

  TwoPlayerRace();

  void Awake() override { inst = this; }
  void Start() override;
  void Update() override;

  // Called by a car whose drive a crash ended.
  void CarCrashed(TwoPlayerCar& car);
  // Stops the race and shows who won.
  void ShowResult();
  void StartTraffic();
  // The winning player (1 or 2), or 0 for a draw; -1 while undecided.
  int winner() const { return winner_; }

  void Pause_Button();
  void Resume_Button();
  void Restart_Button();
  void Home_Button();

 private:
  void StopTheRoad();
  void Leave(const std::string& scene);

  bool deciding_ = false;
  int winner_ = -1;
  static inline const engine::StaticValues statics_{inst};
};
