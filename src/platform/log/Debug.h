#pragma once
// The debug log: info, warning and error lines. Lines are kept for the run
// report and echoed to stderr when echo is on (the window and tools).
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };
const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string message;
};

class Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  static const std::vector<LogLine>& Lines();
  static void Clear();
  static void SetEcho(bool echo);
  static bool echo();
};

}  // namespace engine
