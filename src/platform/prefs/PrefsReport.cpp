/*
 * Logs each message as an error, writing to stderr itself only while Debug::echo() is false.
 */
#include "platform/prefs/PrefsReport.h"

#include <iostream>

#include "platform/log/Debug.h"

namespace engine {

void ReportPrefsProblem(const std::string& message) {
  if (!Debug::echo()) std::cerr << message << '\n';
  Debug::LogError(message);
}

}  // namespace engine
