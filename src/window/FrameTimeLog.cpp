/*
 * Writes frame timings as text lines to the file Open creates; with no file open, Record returns
 * at once, so callers need no check.
 */
#include "window/FrameTimeLog.h"

#include <cerrno>
#include <cstring>

namespace window {

namespace {
// Taken while the program's statics start, before main().
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();
}  // namespace

std::chrono::steady_clock::time_point ProcessStart() { return processStart; }

FrameTimeLog::~FrameTimeLog() {
  if (file_) std::fclose(file_);
}

bool FrameTimeLog::Open(const std::string& path, std::string& error) {
  if (path.empty()) return true;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) error = "cannot write the frame times to " + path + ": " + std::strerror(errno);
  return file_ != nullptr;
}

void FrameTimeLog::Record(std::chrono::steady_clock::duration work, std::chrono::steady_clock::time_point presented) {
  if (!file_) return;
  using Ms = std::chrono::duration<double, std::milli>;
  using Seconds = std::chrono::duration<double>;
  // A 16.5 ms frame presented 2.25 s after processStart is written as "16.500 2.250000".
  std::fprintf(file_, "%.3f %.6f\n", Ms(work).count(), Seconds(presented - processStart).count());
  // Later lines wait in stdio's buffer until it fills or the destructor closes the file, which
  // spares those frames a flush.
  if (!firstWritten_) {
    firstWritten_ = true;
    std::fflush(file_);
  }
}

}  // namespace window
