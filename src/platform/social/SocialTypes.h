#pragma once
// What the game hands the social backend's client kit, and the records the
// kit hands back. Member names follow the backend's answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Filled by the game before the kit starts.
struct UnnyNetConfig {
  enum class Edge { None, Top, Left, Bottom, Right };
  enum class Environment { Development, Stage, Production };

  std::string gameId;          // a UUID, 8-4-4-4-12 hexadecimal digits
  std::string publicKey;       // 20 characters of the Base64 alphabet
  std::string defaultChannel;  // the chat channel the kit's own screen opens on
  bool openWithFade = true;
  Edge openAnimation = Edge::Left;
  Environment environment = Environment::Production;
  std::function<void(const struct InitializedResponse&)> onReady;
};

// The backend's error code is an UPPER_SNAKE name (NOT_AUTHORISED, ...);
// failures that never reached the backend get codes of the kit's own:
// NETWORK_ERROR (no answer), BAD_ANSWER (an answer that is not the
// backend's), NOT_STARTED, NOT_SIGNED_IN, INVALID_CONFIGURATION.
struct ResponseError {
  std::string code;
  std::string message;
};

struct Response {
  bool success = false;
  std::optional<ResponseError> error;  // present on failure
};

struct InitializedResponse : Response {};

struct LeaderboardRecord {
  std::string display_name;
  int32_t rank = 0;
  int32_t globalRank = 0;
  int32_t score = 0;
  std::string unny_id;
  std::string custom_data;
  std::optional<std::string> avatar_url;
};

struct LeaderboardData {
  std::string leaderboard_name;
  std::string leaderboard_id;
  int32_t rank = 0;   // the signed-in player's; 0 without a score
  int32_t score = 0;
  std::vector<LeaderboardRecord> records;  // first place down
  std::vector<LeaderboardRecord> friends;
  std::vector<LeaderboardRecord> guildMates;
};

struct LeaderboardResponse : Response {
  LeaderboardData data;
};

struct PublicInfoResponse : Response {
  std::string unny_id;
  std::string display_name;
  std::optional<std::string> avatar_url;
};

struct AvatarResponse : Response {
  std::string avatar_url;  // where the stored picture is served
};

struct PlayerAuthorizedEvent {
  std::string unny_id;
  std::string name;
};

}  // namespace engine
