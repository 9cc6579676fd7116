#pragma once
// Scenario scripts: a JSON array of steps run in order at the input moment.
// A step waits until its `at` time (seconds of unscaled time since start)
// and, with `when`, until the named object is active; `wait` adds a delay
// after that. Then it acts:
//   {"touch":"down"|"move"|"up","x":0.5,"y":0.8}  screen fractions from the
//                                                 top-left corner ("finger")
//   {"click":"Resume_Btn"}     presses the named active, interactable button
//   {"key":"Escape"}           presses and releases a key
//   {"text":"Tom","into":"NameField"}  types into an input field
//   {"swipe":"CarScrollView","dx":-0.3,"dy":0,"seconds":0.15}  a finger
//                              goes down on the middle of the named widget,
//                              moves by dx, dy (screen fractions, y down)
//                              evenly over `seconds` and lifts; the next
//                              step waits for the lift
//   {"load":"MultiplayerScene"} loads a scene, as a menu button would
//   {"stop":true}              ends the run ({"stop":false} only waits)
// Objects are named by name or by path from the scene root. Times are 0 to a
// week, touch fractions within a screen beyond each edge, fingers 0 to 9;
// a script file is at most 4 MiB.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace app {

struct ScriptStep {
  enum class Action { Touch, Click, Key, Text, Swipe, Load, Stop, None };
  double at = 0;
  std::string when;
  double wait = 0;
  Action action = Action::Stop;
  std::string touchPhase;
  float x = 0, y = 0;
  int finger = 0;
  std::string target;  // click: the button; text: the field; load: the scene
  engine::KeyCode key = engine::KeyCode::None;
  std::string text;
  float dx = 0, dy = 0;  // swipe: how far
  double seconds = 0;    // swipe: how long
};

class ScenarioScript {
 public:
  static std::optional<ScenarioScript> Parse(const std::string& json, std::string& error);
  static std::optional<ScenarioScript> Load(const std::string& path, std::string& error);

  // The input moment: runs every step that is ready.
  void RunFrame();
  bool stopRequested() const { return stop_; }
  bool finished() const { return next_ >= steps_.size(); }

 private:
  bool Ready(ScriptStep& step);
  void Act(const ScriptStep& step);
  void StartSwipe(const ScriptStep& step);
  // Moves a swipe under way on by one frame; false once it has lifted.
  bool SwipeFrame();

  struct Swipe {
    int finger = 0;
    engine::Vector2 from, to;  // screen pixels
    long frames = 1;           // frames of movement
    long done = 0;
  };
  std::optional<Swipe> swipe_;

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  std::optional<double> readySince_;  // when `at` and `when` of the next step held
  std::vector<engine::KeyCode> keysToRelease_;
  bool stop_ = false;
};

std::optional<engine::KeyCode> KeyFromName(const std::string& name);

}  // namespace app
