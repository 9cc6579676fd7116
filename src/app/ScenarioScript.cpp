/*
 * Turns a JSON script into checked steps and plays them as input through one call per frame.
 * Parsing gives up on the whole script at the first bad step, so playback never starts on a
 * half-valid list. During playback a cursor moves through the steps: each becomes ready, acts once
 * and is passed, and several can act in the same frame unless a swipe holds the queue. A target
 * that cannot be found is logged as a warning and the script goes on, so later steps still run.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/io/ReadFile.h"
#include "platform/json/BoundedJson.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/InputField.h"

namespace app {

using engine::Debug;
using engine::GameObject;
using engine::KeyCode;

// The match is exact and case-sensitive; "Back" and "Escape" give the same key.
std::optional<KeyCode> KeyFromName(const std::string& name) {
  static const std::pair<const char*, KeyCode> keys[] = {
      {"Escape", KeyCode::Escape}, {"Back", KeyCode::Escape}, {"Space", KeyCode::Space},
      {"Return", KeyCode::Return}, {"Left", KeyCode::Left},   {"Right", KeyCode::Right},
      {"Up", KeyCode::Up},         {"Down", KeyCode::Down},   {"A", KeyCode::A},
      {"D", KeyCode::D},           {"W", KeyCode::W},         {"S", KeyCode::S},
      {"P", KeyCode::P},           {"F12", KeyCode::F12}};
  for (auto& [n, k] : keys) {
    if (name == n) return k;
  }
  return std::nullopt;
}

namespace {
// An array of flat steps; thousands of them fit.
constexpr engine::JsonLimits kScriptLimits{4 * 1024 * 1024, 2};
// A drag may go past the screen's edges, by up to a screen.
constexpr double kOffScreen = 1;
// Touches are fingers 0 to 9, like a phone's.
constexpr double kMaxFinger = 9;
// A swipe is a gesture, not a hold.
constexpr double kMaxSwipeSeconds = 60;
constexpr double kFrameSeconds = 1.0 / 60;

// %g drops trailing zeros, so a limit reads as 60 in a message and not as 60.000000.
std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

// On failure the result is empty and error says why, counting steps from 1 as a script's writer
// would.
std::optional<ScenarioScript> ScenarioScript::Parse(const std::string& text, std::string& error) {
  std::string problem;
  const std::optional<nlohmann::json> parsed = engine::ParseBoundedJson(text, kScriptLimits, "script", problem);
  if (!parsed || !parsed->is_array()) {
    error = parsed ? "script: expected a JSON array of steps" : problem + "; expected a JSON array of steps";
    return std::nullopt;
  }
  const nlohmann::json& json = *parsed;
  ScenarioScript script;
  for (size_t i = 0; i < json.size(); ++i) {
    const auto& j = json[i];
    const std::string where = "script step " + std::to_string(i + 1) + ": ";
    if (!j.is_object()) {
      error = where + "expected an object";
      return std::nullopt;
    }
    ScriptStep s;
    auto number = [&](const char* field, double& out, double low, double high) {
      // A missing field passes and leaves the default in place, so fields that are required need a
      // check of their own.
      if (!j.contains(field)) return true;
      // NAN fails both comparisons below, so a value of the wrong type is refused by the same
      // branch as one out of range.
      const double value = j[field].is_number() ? j[field].get<double>() : NAN;
      if (!(value >= low && value <= high)) {
        error = where + "'" + field + "' must be a number from " + Decimal(low) + " to " + Decimal(high);
        return false;
      }
      out = value;
      return true;
    };
    auto string = [&](const char* field, std::string& out) {
      if (!j.contains(field)) return true;
      if (!j[field].is_string()) {
        error = where + "'" + field + "' must be a string";
        return false;
      }
      out = j[field].get<std::string>();
      return true;
    };
    double x = 0.5, y = 0.5, finger = 0;
    if (!number("at", s.at, 0, kMaxSeconds) || !number("wait", s.wait, 0, kMaxSeconds) || !string("when", s.when) ||
        !number("x", x, -kOffScreen, 1 + kOffScreen) || !number("y", y, -kOffScreen, 1 + kOffScreen) ||
        !number("finger", finger, 0, kMaxFinger)) {
      return std::nullopt;
    }
    // Checked before the cast to int, which would quietly turn finger 1.5 into finger 1.
    if (finger != std::floor(finger)) {
      error = where + "'finger' must be a whole number";
      return std::nullopt;
    }
    s.x = static_cast<float>(x);
    s.y = static_cast<float>(y);
    s.finger = static_cast<int>(finger);
    // Counts the action fields found. Each block below overwrites s.action, so a step with two
    // actions would keep just the last; the test after the blocks refuses it, and also a step
    // whose action is misspelt and so counts as 0.
    int actions = 0;
    if (j.contains("touch")) {
      ++actions;
      s.action = ScriptStep::Action::Touch;
      if (!string("touch", s.touchPhase)) return std::nullopt;
      if (s.touchPhase != "down" && s.touchPhase != "move" && s.touchPhase != "up") {
        error = where + "'touch' must be down, move or up";
        return std::nullopt;
      }
    }
    if (j.contains("click")) {
      ++actions;
      s.action = ScriptStep::Action::Click;
      if (!string("click", s.target)) return std::nullopt;
    }
    if (j.contains("key")) {
      ++actions;
      s.action = ScriptStep::Action::Key;
      std::string name;
      if (!string("key", name)) return std::nullopt;
      auto key = KeyFromName(name);
      if (!key) {
        error = where + "unknown key '" + name + "'";
        return std::nullopt;
      }
      s.key = *key;
    }
    if (j.contains("text")) {
      ++actions;
      s.action = ScriptStep::Action::Text;
      if (!string("text", s.text) || !string("into", s.target)) return std::nullopt;
      // The string helper accepts a missing field, so an absent 'into' shows up here as an empty
      // target.
      if (s.target.empty()) {
        error = where + "'text' needs 'into'";
        return std::nullopt;
      }
    }
    if (j.contains("load")) {
      ++actions;
      s.action = ScriptStep::Action::Load;
      if (!string("load", s.target)) return std::nullopt;
    }
    if (j.contains("swipe")) {
      ++actions;
      s.action = ScriptStep::Action::Swipe;
      double dx = 0, dy = 0;
      if (!string("swipe", s.target) || !number("dx", dx, -1 - kOffScreen, 1 + kOffScreen) ||
          !number("dy", dy, -1 - kOffScreen, 1 + kOffScreen) || !number("seconds", s.seconds, 0, kMaxSwipeSeconds)) {
        return std::nullopt;
      }
      s.dx = static_cast<float>(dx);
      s.dy = static_cast<float>(dy);
    }
    if (j.contains("stop")) {
      ++actions;
      if (!j["stop"].is_boolean()) {
        error = where + "'stop' must be true or false";
        return std::nullopt;
      }
      // {"stop": false} is a step that only waits.
      s.action = j["stop"].get<bool>() ? ScriptStep::Action::Stop : ScriptStep::Action::None;
    }
    if (actions != 1) {
      error = where + "needs exactly one of touch, click, key, text, swipe, load or stop";
      return std::nullopt;
    }
    script.steps_.push_back(std::move(s));
  }
  return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path, std::string& error) {
  std::string problem;
  // The size limit is the one Parse uses, applied while reading so that a huge file is not loaded
  // first.
  const std::optional<std::string> text = engine::ReadFileAtMost(path, kScriptLimits.maxBytes, problem);
  if (!text) {
    error = "script: " + problem;
    return std::nullopt;
  }
  return Parse(*text, error);
}

// Works in two stages: once `at` and `when` hold, the moment is kept in readySince_, and `wait`
// counts from there. With at 2, wait 0.5 and an object that appears at 3.0, the step acts at 3.5,
// even if the object has gone again by then.
bool ScenarioScript::Ready(ScriptStep& step) {
  const double now = engine::Time::unscaledTime();
  if (!readySince_) {
    // The small tolerance keeps rounding in the summed frame times from delaying a step by a
    // frame.
    if (now < step.at - 1e-9) return false;
    if (!step.when.empty() && !GameObject::Find(step.when)) return false;
    readySince_ = now;
  }
  return now >= *readySince_ + step.wait - 1e-9;
}

void ScenarioScript::RunFrame() {
  // Keys pressed by the previous call go up before new steps act, so a press is held from one call
  // to the next and the same key can be pressed again.
  for (KeyCode k : keysToRelease_) engine::InputFeed::Key(k, false);
  keysToRelease_.clear();
  // On the call that lifts the finger this falls through, so the next step may act in that same
  // frame.
  if (swipe_ && SwipeFrame()) return;
  while (!stop_ && next_ < steps_.size() && Ready(steps_[next_])) {
    Act(steps_[next_]);
    ++next_;
    // The next step must find its own start moment; a leftover one would skip its `at` and `when`.
    readySince_.reset();
    if (swipe_) return;  // the finger is down: the swipe moves on next frame
  }
}

void ScenarioScript::StartSwipe(const ScriptStep& s) {
  GameObject* go = GameObject::Find(s.target);
  auto* widget = go ? go->GetComponent<engine::RectTransform>() : nullptr;
  if (!widget) {
    Debug::LogWarning("script: no active widget '" + s.target + "' to swipe");
    return;
  }
  const engine::Rect box = widget->ScreenRect();
  const engine::Vector2 from = box.center();
  // Fractions are of the screen, y down as in touch steps.
  const engine::Vector2 by{s.dx * static_cast<float>(engine::Screen::width()),
                           -s.dy * static_cast<float>(engine::Screen::height())};
  Swipe swipe;
  swipe.finger = s.finger;
  swipe.from = from;
  // The end point may lie off the screen. On a 1080 by 1920 screen, dx -0.3 moves 324 pixels left
  // and dy 0.1 moves 192 pixels down.
  swipe.to = from + by;
  // The length is counted in frames of 1/60 s whatever the real frame time: 0.15 s gives 9. At
  // least one frame is kept, so a swipe of 0 seconds still moves between touch and lift.
  swipe.frames = std::max(1L, std::lround(s.seconds / kFrameSeconds));
  engine::InputFeed::TouchDown(swipe.finger, from);
  swipe_ = swipe;
}

// With 9 frames, the nine calls after the touch move the finger by ninths, the last landing
// exactly on the end point, and the tenth lifts it.
bool ScenarioScript::SwipeFrame() {
  Swipe& s = *swipe_;
  if (s.done < s.frames) {
    ++s.done;
    const float t = static_cast<float>(s.done) / static_cast<float>(s.frames);
    engine::InputFeed::TouchMove(s.finger, s.from + (s.to - s.from) * t);
    return true;
  }
  engine::InputFeed::TouchUp(s.finger, s.to);
  swipe_.reset();
  return false;
}

void ScenarioScript::Act(const ScriptStep& s) {
  using engine::InputFeed;
  switch (s.action) {
    case ScriptStep::Action::Touch: {
      // Script y runs down from the top but input y runs up, hence the flip: y 0.8 on a 1920 high
      // screen is 384 pixels from the bottom.
      const engine::Vector2 at{s.x * static_cast<float>(engine::Screen::width()),
                               (1 - s.y) * static_cast<float>(engine::Screen::height())};
      if (s.touchPhase == "down") InputFeed::TouchDown(s.finger, at);
      if (s.touchPhase == "move") InputFeed::TouchMove(s.finger, at);
      if (s.touchPhase == "up") InputFeed::TouchUp(s.finger, at);
      break;
    }
    case ScriptStep::Action::Click: {
      GameObject* go = GameObject::Find(s.target);
      engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
      // A missing object, one without a button and a refused press all end in the same warning.
      if (!button || !button->Press()) {
        Debug::LogWarning("script: no active, interactable button '" + s.target + "'");
      }
      break;
    }
    case ScriptStep::Action::Key:
      InputFeed::Key(s.key, true);
      // Remembered so that the next RunFrame releases it; without this the key would stay down.
      keysToRelease_.push_back(s.key);
      break;
    case ScriptStep::Action::Text: {
      GameObject* go = GameObject::Find(s.target);
      engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
      if (field && field->interactable) {
        field->Type(s.text);
      } else {
        Debug::LogWarning("script: no active input field '" + s.target + "'");
      }
      break;
    }
    case ScriptStep::Action::Load: engine::SceneManager::LoadScene(s.target); break;
    case ScriptStep::Action::Swipe: StartSwipe(s); break;
    // Ends the loop in RunFrame, so later steps do not act; the runner reads the flag after the
    // frame and leaves its own loop.
    case ScriptStep::Action::Stop: stop_ = true; break;
    case ScriptStep::Action::None: break;
  }
}

}  // namespace app
