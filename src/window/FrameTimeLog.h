#pragma once
// The window's own frame-time record (--frame-times FILE): one line per
// presented frame, "WORK_MS PRESENTED_S", where WORK_MS is what the frame
// cost the game (events, the engine frame and its drawing, until the
// renderer has executed every command) and PRESENTED_S the moment the frame
// was handed to the screen, in seconds since the process started. The first
// line's second figure is the launch time; tools/frame_times summarises it.
// The first line is written out at once, so a tool that starts the game
// (tools/launch_times) sees when the first frame was presented.
#include <chrono>
#include <cstdio>
#include <string>

namespace window {

// The process's start, as close to exec as a program can see it.
std::chrono::steady_clock::time_point ProcessStart();

class FrameTimeLog {
 public:
  FrameTimeLog() = default;
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;
  ~FrameTimeLog();

  // An empty path records nothing.
  bool Open(const std::string& path, std::string& error);
  void Record(std::chrono::steady_clock::duration work, std::chrono::steady_clock::time_point presented);

 private:
  std::FILE* file_ = nullptr;
  bool firstWritten_ = false;
};

}  // namespace window
