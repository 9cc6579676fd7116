#pragma once
// Work handed to the main thread. The frame loop drains the queue at the
// input moment; each task runs there once its time has come.
//
// Times are the engine's real time (Time::unscaledTime()): in the window it
// follows the clock, in a headless run it advances by exactly 1/60 s a
// frame. A task posted by another thread is announced first (Expect, on the
// main thread, with its time); the drain that finds it due waits for the
// other thread's post. So a hand-over from a worker thread runs in the same
// frame however fast that thread is, and headless runs stay reproducible.
#include <cstdint>
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;
  // A hand-over announced by Expect and posted by Fulfil.
  struct Ticket {
    uint64_t id = 0;
  };

  // Main thread: runs `task` at the first drain at or after `realTime`.
  static void PostAt(double realTime, Task task);
  // Any thread: runs `task` at the next drain (answers of the HTTP client).
  static void Post(Task task);
  // Main thread: announces a task that another thread posts later.
  static Ticket Expect(double realTime);
  // Any thread: posts the announced task. A ticket from before the last
  // Clear is ignored (its task is dropped on the calling thread).
  static void Fulfil(Ticket ticket, Task task);

  // The frame loop's input moment: runs every task that is due, in order of
  // time and then of posting. Tasks posted while it runs wait for the next
  // frame. A task that throws is logged and the others still run.
  static void Drain();
  // Drops every task (Engine::Reset).
  static void Clear();
};

}  // namespace engine
