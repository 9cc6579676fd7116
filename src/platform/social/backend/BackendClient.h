#pragma once
// The social kit on our own backend server (HTTP/JSON, setting backend.url).
//
// Sign-in: the first time, POST .../guests makes a new player and hands back
// its id and a secret device token, which the installation keeps
// (GuestIdentity); later sign-ins POST .../sessions with them. A token the
// server no longer knows (its database was reset) makes a new player.
//
// The push token waits for the sign-in in the same way, and is sent again
// when it changes; a failed registration is tried again at the next sign-in.
//
// Score reports wait for the sign-in: while it runs (or after it failed)
// the latest score per leaderboard is held, and sent once signed in; a
// failed sign-in is tried again at the next report. So a game without the
// server plays on, and its best distance is reported the next time.
//
// All answers run on the main thread. Nothing here blocks a frame.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"
#include "platform/social/SocialBackend.h"
#include "platform/social/backend/GuestIdentity.h"

namespace engine {

class BackendClient : public SocialBackend {
 public:
  BackendClient();
  ~BackendClient() override;

  void Start(const UnnyNetConfig& config) override;
  std::optional<UnnyNetConfig> StartedWith() const override;
  void AuthorizeAsGuest(const std::string& name) override;
  void ReportLeaderboardScore(const std::string& leaderboard, float score, const std::string& customData) override;
  void GetLeaderboardScores(const std::string& leaderboard, LeaderboardHandler onDone) override;
  void GetPlayerPublicInfo(PublicInfoHandler onDone) override;
  void ChangeName(const std::string& name, ResponseHandler onDone) override;
  void SetAvatar(std::string png, AvatarHandler onDone) override;
  void RegisterPushToken(const std::string& token) override;
  void OpenUnnyNet() override;
  void OpenLeaderboards() override;

  bool signedIn() const { return signIn_ == SignIn::Done; }
  const std::string& playerId() const { return identity_ ? identity_->unnyId : none_; }
  const std::string& displayName() const { return displayName_; }

  // A game id is a UUID; a public key 20 characters of Base64.
  static bool ValidGameId(const std::string& id);
  static bool ValidPublicKey(const std::string& key);

 private:
  enum class SignIn { None, Running, Done, Failed };
  struct PendingScore {
    float score;
    std::string customData;
  };

  HttpRequest Request(const std::string& method, const std::string& path, const nlohmann::json* body,
                      bool asPlayer) const;
  // Sends and runs `onDone` only while this kit and its start-up are current.
  void Call(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
  void SignInAsGuest();
  void NewGuest();
  void SignedIn(const std::string& unnyId, const std::string& name);
  void SignInFailed(const Response& why);
  void SendScore(const std::string& leaderboard, const PendingScore& score);
  // Sends the push token unless the server already holds it for this player.
  void SendPushToken();
  std::optional<Response> NotReady(bool needsPlayer) const;

  UnnyNetConfig config_;
  bool started_ = false;
  std::string baseUrl_;
  uint64_t startCount_ = 0;  // answers of an earlier start-up are dropped
  std::shared_ptr<bool> alive_;  // answers after destruction are dropped

  SignIn signIn_ = SignIn::None;
  std::string guestName_;
  std::string displayName_;
  std::optional<social_detail::GuestIdentity> identity_;
  std::map<std::string, PendingScore> pendingScores_;
  // The device's push token (kept across start-ups: it belongs to the
  // device), and what the server was last told: which token for which player.
  std::string pushToken_;
  std::string pushTokenStored_, pushPlayerStored_;
  bool pushInFlight_ = false;
  const std::string none_;
};

}  // namespace engine
