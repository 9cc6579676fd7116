#pragma once
// Game time. `timeScale` scales frame time; at 0 game time stands still and
// no physics step runs. Inside a physics step deltaTime() is the fixed step.
namespace engine {

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1.0f;

  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double timeSinceLevelLoad() { return time_ - levelLoadTime_; }
  static long frameCount() { return frameCount_; }

 private:
  friend class Engine;
  friend class TimeControl;
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double levelLoadTime_ = 0;
  static inline long frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

// Advances the clocks; owned by the frame loop.
class TimeControl {
 public:
  // A paused app's game time stands still whatever the time scale.
  static void BeginFrame(float unscaledDelta, bool paused = false) {
    Time::unscaledDeltaTime_ = unscaledDelta;
    Time::deltaTime_ = paused ? 0 : unscaledDelta * (Time::timeScale > 0 ? Time::timeScale : 0);
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += unscaledDelta;
    ++Time::frameCount_;
  }
  static void SetInFixedStep(bool v) { Time::inFixedStep_ = v; }
  static void MarkLevelLoaded() { Time::levelLoadTime_ = Time::time_; }
  static void Reset() {
    Time::timeScale = 1;
    Time::deltaTime_ = Time::unscaledDeltaTime_ = 0;
    Time::time_ = Time::unscaledTime_ = Time::levelLoadTime_ = 0;
    Time::frameCount_ = 0;
    Time::inFixedStep_ = false;
  }
};

}  // namespace engine
