#pragma once
// A small state machine over bool parameters that turns its object.
//
// Each frame (after Update) the first state in `states` whose conditions
// all hold plays; with none, nothing plays. A playing state turns the
// object about z by its motion's angle at the state's time t (game time x
// speed, from 0 when the state was entered):
//   Still   0
//   Wobble  amplitude * sin(2 pi frequency t)          (degrees)
//   Spin    starts at amplitude degrees/s and slows evenly to rest after
//           duration s (duration 0: spins on)
// applyRootMotion on: the turn is added to the object frame by frame, so
// other code turning it (a shake) still shows. Off: the object is posed at
// its angle on entering the state plus the turn, overriding other turns.
// Either way the turn is taken back when the state ends.
//
// Parameters are those named by the states' conditions plus any AddBool;
// setting or reading another name logs a warning.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

struct AnimatorState {
  enum class Motion { Still, Wobble, Spin };
  std::string name;
  std::vector<std::pair<std::string, bool>> conditions;
  Motion motion = Motion::Still;
  float amplitude = 0;
  float frequency = 1;
  float duration = 0;

  // The turn in degrees t seconds into the state.
  float AngleAt(float t) const;
};

class Animator : public ScriptBase<Animator, Component> {
 public:
  std::vector<AnimatorState> states;
  bool applyRootMotion = false;
  float speed = 1;

  void AddBool(const std::string& name, bool initial = false);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Name of the playing state; empty when none plays.
  std::string currentState() const;

  void LateUpdate() override;
  void OnDisable() override { Leave(); }

 private:
  bool Knows(const std::string& name) const;
  int Choose() const;
  void Leave();
  std::map<std::string, bool> parameters_;
  int current_ = -1;
  float time_ = 0;
  float entryAngle_ = 0;
  float appliedTurn_ = 0;
};

}  // namespace engine
