/*
 * Turns each kit call into an HTTP request for the configured game and turns the answer into a
 * record or a change of the sign-in state. Requests are built by Request and sent through Call,
 * which decides whether the answer may still touch this object. Start has to come first, since the
 * other requests take their address, game id and key from what it stores. Sign-in moves through
 * SignInAsGuest, and NewGuest where needed, to SignedIn or SignInFailed; SignedIn then releases
 * the scores and push token that were waiting. Methods with a precondition ask NotReady before
 * they build a request.
 */
#include "platform/social/backend/BackendClient.h"

#include <cctype>
#include <sstream>

#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/social/backend/BackendAnswers.h"
#include "platform/social/panel/SocialPanel.h"

namespace engine {

using nlohmann::json;
using social_detail::Failure;
using social_detail::GuestIdentity;
using social_detail::Answer;
using social_detail::ReadAnswer;

namespace {

constexpr const char* kDefaultUrl = "http://127.0.0.1:48230";
constexpr double kTimeoutSeconds = 10;

void LogFailure(const std::string& what, const Response& r) {
  Debug::LogWarning("UnnyNet: " + what + " failed: " + (r.error ? r.error->code + " " + r.error->message : ""));
}

// The paths appended later begin with a slash, so a setting that ends in "//" loses both and the
// joined address has just one. The empty check comes first because back() on an empty string is
// undefined.
std::string TrimmedBase(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

// The bool's value is never read; only the pointer's lifetime counts. This member is the sole
// owner, and Call keeps weak pointers to it, so destroying the kit expires them.
BackendClient::BackendClient() : alive_(std::make_shared<bool>(true)) {}
BackendClient::~BackendClient() = default;

// Expects 32 hexadecimal digits and 4 dashes, 36 characters in all, with the dashes at indexes 8,
// 13, 18 and 23. Either letter case passes. Request puts the id into the address unescaped, which
// relies on this check having passed.
bool BackendClient::ValidGameId(const std::string& id) {
  if (id.size() != 36) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters: std::isxdigit is undefined for a negative char, which a byte above 127 can
    // be.
    if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
  }
  return true;
}

bool BackendClient::ValidPublicKey(const std::string& key) {
  if (key.size() != 20) return false;
  for (const char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && c != '=') return false;
  }
  return true;
}

// Builds the request without sending it. A body is serialised before this returns, so callers may
// pass the address of a local. With asPlayer set but no identity loaded, the Authorization header
// is simply left out, so the request goes out with the game's key alone.
HttpRequest BackendClient::Request(const std::string& method, const std::string& path, const json* body,
                                   bool asPlayer) const {
  HttpRequest r;
  r.method = method;
  r.url = baseUrl_ + "/v1/games/" + config_.gameId + path;
  r.timeoutSeconds = kTimeoutSeconds;
  r.headers.emplace_back("X-Game-Key", config_.publicKey);
  if (asPlayer && identity_) r.headers.emplace_back("Authorization", "Bearer " + identity_->deviceToken);
  if (body) {
    r.headers.emplace_back("Content-Type", "application/json");
    r.body = body->dump();
  }
  return r;
}

// Remembers the start count at sending and compares it when the answer arrives. A request sent
// under count 1 is dropped if Start has raised it to 2 meanwhile, and its onDone never runs. State
// that waits for an answer must therefore be reset in Start.
void BackendClient::Call(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  std::weak_ptr<bool> alive = alive_;
  const uint64_t start = startCount_;
  HttpClient::Send(std::move(request), [this, alive, start, onDone = std::move(onDone)](const HttpResponse& r) {
    // The order matters: startCount_ is read through this, which is valid only while alive has not
    // expired.
    if (alive.expired() || start != startCount_) return;
    onDone(r);
  });
}

// Returns the failure to hand to the caller, or nothing when the call may go ahead. A refused call
// passes this failure to its handler before the method returns, without a request.
std::optional<Response> BackendClient::NotReady(bool needsPlayer) const {
  if (!started_) return Failure("NOT_STARTED", "the kit has not been started");
  if (needsPlayer && !signedIn()) return Failure("NOT_SIGNED_IN", "no player is signed in");
  return std::nullopt;
}

std::optional<UnnyNetConfig> BackendClient::StartedWith() const {
  // Counts calls to Start, not successes: after a rejected configuration this still returns it,
  // while NotReady answers NOT_STARTED.
  if (startCount_ == 0) return std::nullopt;
  return config_;
}

void BackendClient::Start(const UnnyNetConfig& config) {
  // Raised before anything else changes, so answers still under way for the previous start no
  // longer match in Call.
  ++startCount_;
  config_ = config;
  started_ = false;
  // A sign-in cut off by this start will never report back. Left at Running, it would make
  // SignInAsGuest return early from then on.
  signIn_ = SignIn::None;
  identity_.reset();
  pendingScores_.clear();
  pushTokenStored_.clear();
  pushPlayerStored_.clear();
  // The answer that would clear this flag is dropped too, and a flag left set would block
  // SendPushToken for good.
  pushInFlight_ = false;
  baseUrl_ = TrimmedBase(Settings::GetString("backend.url", kDefaultUrl));
  auto ready = [onReady = config.onReady](const Response& r) {
    InitializedResponse out;
    static_cast<Response&>(out) = r;
    if (onReady) onReady(out);
  };
  if (!ValidGameId(config.gameId) || !ValidPublicKey(config.publicKey)) {
    Debug::LogError("UnnyNet: the game id must be a UUID and the public key 20 Base64 characters");
    ready(Failure("INVALID_CONFIGURATION", "bad game id or public key"));
    return;
  }
  // Set before the server has answered, so other calls can go out at once and a failed start-up
  // check does not hold them back.
  started_ = true;
  identity_ = GuestIdentity::Load(config.gameId);
  // The game's own board answers any caller with the game's key: a cheap
  // check that the server is there and knows this game.
  Call(Request("GET", "/leaderboards/Tarmacrush?limit=1", nullptr, false), [ready](const HttpResponse& r) {
    const Answer answer = ReadAnswer(r);
    if (!answer.response.success) LogFailure("start-up", answer.response);
    ready(answer.response);
  });
  // The installation's guest stays signed in when the kit moves to another game.
  if (!guestName_.empty()) SignInAsGuest();
}

void BackendClient::AuthorizeAsGuest(const std::string& name) {
  // Stored before the check, so a name given before the kit starts is used by the next successful
  // Start.
  guestName_ = name;
  if (auto why = NotReady(false)) {
    LogFailure("sign-in", *why);
    return;
  }
  SignInAsGuest();
}

// Signs in with the stored identity if this game has one, otherwise as a new guest. The state
// stays Running through both requests, including the switch from a refused session to NewGuest, so
// a second call meanwhile sends nothing.
void BackendClient::SignInAsGuest() {
  if (signIn_ == SignIn::Running) return;
  signIn_ = SignIn::Running;
  identity_ = GuestIdentity::Load(config_.gameId);
  if (!identity_) {
    NewGuest();
    return;
  }
  const json body = {{"unny_id", identity_->unnyId}, {"device_token", identity_->deviceToken}, {"name", guestName_}};
  Call(Request("POST", "/sessions", &body, false), [this](const HttpResponse& r) {
    const Answer answer = ReadAnswer(r);
    if (answer.response.success) {
      SignedIn(answer.data.value("unny_id", identity_->unnyId), answer.data.value("name", guestName_));
    } else if (r.status == 401 || r.status == 404) {
      Debug::LogWarning("UnnyNet: the server does not know this installation any more; signing in as a new guest");
      GuestIdentity::Forget(config_.gameId);
      identity_.reset();
      NewGuest();
    } else {
      SignInFailed(answer.response);
    }
  });
}

void BackendClient::NewGuest() {
  const json body = {{"name", guestName_}};
  Call(Request("POST", "/guests", &body, false), [this](const HttpResponse& r) {
    const Answer answer = ReadAnswer(r);
    // Reading before the success check works because data stays an empty object on failure, which
    // gives empty strings here.
    const std::string id = answer.data.value("unny_id", ""), token = answer.data.value("device_token", "");
    if (!answer.response.success || id.empty() || token.empty()) {
      SignInFailed(answer.response.success ? Failure("BAD_ANSWER", "no player id or token") : answer.response);
      return;
    }
    // Must be set before SignedIn, which sends the held scores with this token and reads the
    // player id for the push registration.
    identity_ = GuestIdentity{id, token};
    identity_->Save(config_.gameId);
    SignedIn(id, answer.data.value("name", guestName_));
  });
}

void BackendClient::SignedIn(const std::string& unnyId, const std::string& name) {
  // Done comes first because SendPushToken checks it. The event comes last, so its handler finds
  // the player signed in and the display name set.
  signIn_ = SignIn::Done;
  displayName_ = name;
  Debug::Log("UnnyNet: signed in as " + name);
  auto scores = std::move(pendingScores_);
  pendingScores_.clear();
  for (const auto& [board, score] : scores) SendScore(board, score);
  SendPushToken();
  if (onPlayerAuthorized) onPlayerAuthorized({unnyId, name});
}

// Leaves the held scores and guest name in place, which lets the next score report start another
// attempt.
void BackendClient::SignInFailed(const Response& why) {
  signIn_ = SignIn::Failed;
  LogFailure("sign-in", why);
}

void BackendClient::ReportLeaderboardScore(const std::string& leaderboard, float score, const std::string& customData) {
  std::ostringstream line;
  line << "UnnyNet: report score " << score << " to leaderboard " << leaderboard;
  Debug::Log(line.str());
  if (auto why = NotReady(false)) {
    LogFailure("score report", *why);
    return;
  }
  if (!signedIn()) {
    // The best only grows, so the latest score per board is the one to send.
    pendingScores_[leaderboard] = {score, customData};
    // A running sign-in will send the held score itself. Without a guest name nobody has asked to
    // sign in yet, so the score just waits.
    if (signIn_ != SignIn::Running && !guestName_.empty()) SignInAsGuest();
    return;
  }
  SendScore(leaderboard, {score, customData});
}

void BackendClient::SendScore(const std::string& leaderboard, const PendingScore& score) {
  const json body = {{"score", score.score}, {"custom_data", score.customData}};
  Call(Request("POST", "/leaderboards/" + HttpClient::UrlEncode(leaderboard) + "/scores", &body, true),
       [leaderboard](const HttpResponse& r) {
         const Answer answer = ReadAnswer(r);
         if (!answer.response.success) LogFailure("score report to " + leaderboard, answer.response);
       });
}

void BackendClient::SetAvatar(std::string png, AvatarHandler onDone) {
  auto answerWith = [onDone](const Response& r, std::string url = {}) {
    AvatarResponse out;
    static_cast<Response&>(out) = r;
    out.avatar_url = std::move(url);
    if (onDone) onDone(out);
  };
  if (auto why = NotReady(true)) {
    answerWith(*why);
    return;
  }
  // No JSON body is passed, so Request adds no content type and the PNG type set next is the only
  // one.
  HttpRequest request = Request("PUT", "/players/me/avatar", nullptr, true);
  request.headers.emplace_back("Content-Type", "image/png");
  request.body = std::move(png);
  Call(std::move(request), [answerWith](const HttpResponse& r) {
    const Answer answer = ReadAnswer(r);
    if (!answer.response.success) LogFailure("avatar upload", answer.response);
    answerWith(answer.response, answer.data.value("avatar_url", ""));
  });
}

void BackendClient::RegisterPushToken(const std::string& token) {
  pushToken_ = token;
  SendPushToken();
}

// Allows one registration at a time. If token A is in flight when B is registered, the call for B
// returns here; once A is stored, the answer calls this again, sees that B differs and sends it.
// When both match, the repeat ends. A failure does not repeat the call, which would otherwise loop
// while the server is down.
void BackendClient::SendPushToken() {
  if (!signedIn() || pushToken_.empty() || pushInFlight_) return;
  if (pushToken_ == pushTokenStored_ && identity_->unnyId == pushPlayerStored_) return;
  pushInFlight_ = true;
  const json body = {{"token", pushToken_}};
  Call(Request("POST", "/push-tokens", &body, true),
       [this, token = pushToken_, player = identity_->unnyId](const HttpResponse& r) {
         pushInFlight_ = false;
         const Answer answer = ReadAnswer(r);
         if (!answer.response.success) {
           LogFailure("push registration", answer.response);
           return;
         }
         pushTokenStored_ = token;
         pushPlayerStored_ = player;
         Debug::Log("UnnyNet: push registration stored");
         SendPushToken();  // the token may have changed meanwhile
       });
}

void BackendClient::GetLeaderboardScores(const std::string& leaderboard, LeaderboardHandler onDone) {
  if (auto why = NotReady(false)) {
    LeaderboardResponse out;
    static_cast<Response&>(out) = *why;
    if (onDone) onDone(out);
    return;
  }
  // Needs no sign-in, but sends the player's token along when an identity is loaded.
  Call(Request("GET", "/leaderboards/" + HttpClient::UrlEncode(leaderboard) + "?limit=100", nullptr, true),
       [onDone = std::move(onDone)](const HttpResponse& r) {
         if (onDone) onDone(social_detail::ReadLeaderboard(r));
       });
}

void BackendClient::GetPlayerPublicInfo(PublicInfoHandler onDone) {
  if (auto why = NotReady(true)) {
    PublicInfoResponse out;
    static_cast<Response&>(out) = *why;
    if (onDone) onDone(out);
    return;
  }
  Call(Request("GET", "/players/me", nullptr, true), [onDone = std::move(onDone)](const HttpResponse& r) {
    if (onDone) onDone(social_detail::ReadPublicInfo(r));
  });
}

void BackendClient::ChangeName(const std::string& name, ResponseHandler onDone) {
  if (auto why = NotReady(true)) {
    if (onDone) onDone(*why);
    return;
  }
  const json body = {{"name", name}};
  Call(Request("PUT", "/players/me/name", &body, true), [this, onDone = std::move(onDone)](const HttpResponse& r) {
    const Answer answer = ReadAnswer(r);
    if (answer.response.success) {
      // Takes the name from the answer, so the event carries what the server stored. The event
      // fires before onDone.
      displayName_ = answer.data.value("name", displayName_);
      if (onPlayerNameChanged) onPlayerNameChanged(displayName_);
    } else {
      LogFailure("rename", answer.response);
    }
    if (onDone) onDone(answer.response);
  });
}

void BackendClient::OpenUnnyNet() { SocialPanel::Open(SocialPanel::Page::Home); }

void BackendClient::OpenLeaderboards() { SocialPanel::Open(SocialPanel::Page::Leaderboards); }

}  // namespace engine
