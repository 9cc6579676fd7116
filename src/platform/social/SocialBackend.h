#pragma once
// The client kit of the social backend (leaderboards, guest sign-in, public
// profiles, the kit's own screen). Calls return at once; answers come later
// on the main thread through the completion handlers, at the input moment
// of a frame. Each event slot holds one handler, set by assignment: the
// component that assigns last is the one called.
//
// The kit in use is BackendClient (backend/BackendClient.h), which speaks
// HTTP to our own server; tests may install another.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/social/SocialTypes.h"

namespace engine {

class SocialBackend {
 public:
  using LeaderboardHandler = std::function<void(const LeaderboardResponse&)>;
  using PublicInfoHandler = std::function<void(const PublicInfoResponse&)>;
  using ResponseHandler = std::function<void(const Response&)>;
  using AvatarHandler = std::function<void(const AvatarResponse&)>;

  virtual ~SocialBackend() = default;

  // Starts (or re-starts, for another game) the kit; config.onReady runs
  // once with the outcome. A guest signed in (or signing in) before signs
  // in again for the game started, under the same guest name.
  virtual void Start(const UnnyNetConfig& config) = 0;
  // The configuration of the latest Start; none before the first.
  virtual std::optional<UnnyNetConfig> StartedWith() const = 0;
  // Signs in as a guest under `name`; onPlayerAuthorized fires on success.
  virtual void AuthorizeAsGuest(const std::string& name) = 0;
  // Records `score` on the named leaderboard. No answer is awaited.
  virtual void ReportLeaderboardScore(const std::string& leaderboard, float score,
                                      const std::string& customData) = 0;
  virtual void GetLeaderboardScores(const std::string& leaderboard, LeaderboardHandler onDone) = 0;
  virtual void GetPlayerPublicInfo(PublicInfoHandler onDone) = 0;
  // Changes the signed-in player's display name; onPlayerNameChanged fires
  // on success.
  virtual void ChangeName(const std::string& name, ResponseHandler onDone) = 0;
  // Makes a PNG picture the signed-in player's avatar. The server decodes
  // it before it accepts it; a refusal comes back as the answer's error.
  virtual void SetAvatar(std::string png, AvatarHandler onDone) = 0;
  // Hands over the device's push registration token. It is stored for the
  // signed-in player once signed in, and again when the token changes or
  // another player signs in. No answer is awaited.
  virtual void RegisterPushToken(const std::string& token) = 0;
  // The kit's own full-screen screen, and its leaderboards page.
  virtual void OpenUnnyNet() = 0;
  virtual void OpenLeaderboards() = 0;

  std::function<void(const PlayerAuthorizedEvent&)> onPlayerAuthorized;
  std::function<void(const std::string& newName)> onPlayerNameChanged;

  // The kit in use.
  static SocialBackend& Current();
  // Replaces the kit in use; null puts a fresh BackendClient back.
  static void Install(std::unique_ptr<SocialBackend> backend);
};

}  // namespace engine
