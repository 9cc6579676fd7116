#pragma once
// Timed routines as C++20 coroutines. A routine is a member function
// returning Routine that co_awaits one of the waits below:
//
//   Routine testmovecar::SpeedUpForXSeconds(float d) {
//     co_await WaitForSeconds(d);   // game time: stands still at time scale 0
//     Time::timeScale = 1.0f;
//   }
//   StartCoroutine(SpeedUpForXSeconds(4));
//
// A routine runs to its first wait inside StartCoroutine and is resumed in
// the routines moment of later frames. It ends with its owner's disabling or
// destruction.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWake {
  enum class Kind { Now, GameTime, RealTime, NextFrame, Until };
  Kind kind = Kind::Now;
  double at = 0;
  long frame = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWake wake;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace routine_detail {
double GameTime();
double RealTime();
long Frame();
template <class Fill>
struct Wait {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { fill(h.promise().wake); }
  void await_resume() const noexcept {}
};
template <class Fill>
Wait<Fill> MakeWait(Fill f) {
  return {std::move(f)};
}
}  // namespace routine_detail

// Waits `seconds` of game time.
inline auto WaitForSeconds(float seconds) {
  return routine_detail::MakeWait([seconds](RoutineWake& w) {
    w = {RoutineWake::Kind::GameTime, routine_detail::GameTime() + seconds, 0, {}};
  });
}
// Waits `seconds` of real time, whatever the time scale.
inline auto WaitForSecondsRealtime(float seconds) {
  return routine_detail::MakeWait([seconds](RoutineWake& w) {
    w = {RoutineWake::Kind::RealTime, routine_detail::RealTime() + seconds, 0, {}};
  });
}
// Resumes in the next frame.
inline auto NextFrame() {
  return routine_detail::MakeWait([](RoutineWake& w) {
    w = {RoutineWake::Kind::NextFrame, 0, routine_detail::Frame(), {}};
  });
}
// Resumes in the first frame in which `condition` holds.
inline auto WaitUntil(std::function<bool()> condition) {
  return routine_detail::MakeWait([c = std::move(condition)](RoutineWake& w) mutable {
    w = {RoutineWake::Kind::Until, 0, 0, std::move(c)};
  });
}

}  // namespace engine
