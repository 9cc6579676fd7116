/*
 * Turns an object about z according to the state its bool parameters select. LateUpdate picks a
 * state, undoes the old state's turn on a change, and then applies the new state's angle for the
 * time played. Setting a parameter only stores it, so its effect shows at the next LateUpdate.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace engine {

float AnimatorState::AngleAt(float t) const {
  switch (motion) {
    case Motion::Still: return 0;
    case Motion::Wobble: return amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * t);
    case Motion::Spin:
      if (duration <= 0) return amplitude * t;
      // Speed falls linearly from amplitude to 0 over duration.
      if (t >= duration) return amplitude * duration / 2;
      // The speed summed up to t. With amplitude 360 and duration 2 the angle is 270 at t = 1 and
      // stops at 360.
      return amplitude * (t - t * t / (2 * duration));
  }
  return 0;
}

// A name used only in a state's condition counts as known, and GetBool reads it as false until it
// is set.
bool Animator::Knows(const std::string& name) const {
  if (parameters_.count(name)) return true;
  for (const AnimatorState& s : states) {
    for (const auto& c : s.conditions) {
      if (c.first == name) return true;
    }
  }
  return false;
}

void Animator::AddBool(const std::string& name, bool initial) { parameters_[name] = initial; }

void Animator::SetBool(const std::string& name, bool value) {
  if (!Knows(name)) {
    Debug::LogWarning("Animator (" + gameObject().name + "): parameter '" + name + "' does not exist");
    return;
  }
  parameters_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  if (!Knows(name)) {
    Debug::LogWarning("Animator (" + gameObject().name + "): parameter '" + name + "' does not exist");
    return false;
  }
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

std::string Animator::currentState() const {
  return current_ >= 0 ? states[static_cast<size_t>(current_)].name : std::string();
}

// The first state whose conditions all hold wins, so order is priority. A state without conditions
// always matches and hides those after it. Parameters not set count as false, and -1 means no
// state fits.
int Animator::Choose() const {
  for (size_t i = 0; i < states.size(); ++i) {
    bool holds = true;
    for (const auto& [name, wanted] : states[i].conditions) {
      auto it = parameters_.find(name);
      holds = holds && (it != parameters_.end() && it->second) == wanted;
    }
    if (holds) return static_cast<int>(i);
  }
  return -1;
}

void Animator::Leave() {
  Vector3& angles = transform().localEulerAngles;
  // With root motion only the animator's own turn is taken back. Entered at 10, turned by 30 and
  // moved 5 by other code, the angle goes from 45 to 15; without root motion it returns to 10.
  angles.z = applyRootMotion ? angles.z - appliedTurn_ : (current_ >= 0 ? entryAngle_ : angles.z);
  current_ = -1;
  appliedTurn_ = 0;
  time_ = 0;
}

void Animator::LateUpdate() {
  // The list of states is public and may have shrunk since the last frame.
  if (current_ >= static_cast<int>(states.size())) current_ = -1;
  const int chosen = Choose();
  if (chosen != current_) {
    Leave();
    current_ = chosen;
    // Read after Leave, so the old state's turn is not part of the new starting angle.
    entryAngle_ = transform().localEulerAngles.z;
  }
  if (current_ < 0) return;
  time_ += Time::deltaTime() * speed;
  const float turn = states[static_cast<size_t>(current_)].AngleAt(time_);
  Vector3& angles = transform().localEulerAngles;
  // Root motion adds just the change since the last frame, which keeps turns made by other code;
  // otherwise the angle is set afresh from the entry angle.
  angles.z = applyRootMotion ? angles.z + (turn - appliedTurn_) : entryAngle_ + turn;
  appliedTurn_ = turn;
}

}  // namespace engine
