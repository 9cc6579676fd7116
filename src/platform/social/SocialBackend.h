#pragma once
// The game's client of the hosted social backend (leaderboards, guest
// sign-in, public profiles). Calls return at once; the backend's answers,
// where the game waits for any, come later on the main thread.
//
// Until a client is installed, a logging one stands in: every call is
// written to the debug log and nothing leaves the device.
#include <memory>
#include <string>

namespace engine {

class SocialBackend {
 public:
  virtual ~SocialBackend() = default;

  // Records `score` on the named leaderboard. No answer is awaited.
  virtual void ReportLeaderboardScore(const std::string& leaderboard, float score,
                                      const std::string& customData) = 0;
  // Renames the signed-in player: the name others see on the leaderboards.
  // The player's identity stays. No answer is awaited. A client that cannot
  // rename writes the request to the debug log.
  virtual void SetDisplayName(const std::string& displayName);

  // The client in use.
  static SocialBackend& Current();
  // Replaces the client in use; null puts the logging one back.
  static void Install(std::unique_ptr<SocialBackend> backend);
};

// Writes each call to the debug log.
class LoggingSocialBackend : public SocialBackend {
 public:
  void ReportLeaderboardScore(const std::string& leaderboard, float score, const std::string& customData) override;
};

}  // namespace engine
