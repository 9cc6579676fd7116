#include "platform/social/SocialBackend.h"

#include <sstream>

#include "platform/log/Debug.h"

namespace engine {

namespace {
std::unique_ptr<SocialBackend>& Installed() {
  static std::unique_ptr<SocialBackend> backend = std::make_unique<LoggingSocialBackend>();
  return backend;
}
}  // namespace

SocialBackend& SocialBackend::Current() { return *Installed(); }

void SocialBackend::Install(std::unique_ptr<SocialBackend> backend) {
  Installed() = backend ? std::move(backend) : std::make_unique<LoggingSocialBackend>();
}

void LoggingSocialBackend::ReportLeaderboardScore(const std::string& leaderboard, float score,
                                                  const std::string& customData) {
  std::ostringstream line;
  line << "social: report score " << score << " to leaderboard \"" << leaderboard << "\" custom data \""
       << customData << "\"";
  Debug::Log(line.str());
}

void SocialBackend::SetDisplayName(const std::string& displayName) {
  Debug::Log("social: display name \"" + displayName + "\"");
}

}  // namespace engine
