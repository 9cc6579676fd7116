/*
 * Appends each message to one list in memory and, while echo is on, also prints it to stderr. The
 * list grows until Clear, which a process reset calls too.
 */
#include "platform/log/Debug.h"

#include <cstdio>

#include "platform/state/ProcessState.h"

namespace engine {

namespace {
// Built on first use, so a static initialiser in another source file can already log.
std::vector<LogLine>& Store() {
  static std::vector<LogLine> lines;
  return lines;
}
bool echoOn = false;
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Debug::Write(LogLevel level, const std::string& message) {
  Store().push_back({level, message});
  if (echoOn) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
}

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }
const std::vector<LogLine>& Debug::Lines() { return Store(); }
void Debug::Clear() { Store().clear(); }
void Debug::SetEcho(bool on) { echoOn = on; }
bool Debug::echo() { return echoOn; }

namespace {
// Only the lines are cleared; the echo setting survives a reset.
const StaticReset reset{ResetStage::Systems, &Debug::Clear};
}  // namespace

}  // namespace engine
