#pragma once
// Reads the backend's answers ({"success", "data" | "error"}) into the kit's
// records. An exchange that failed, or an answer that is not the backend's,
// becomes a failed response with a code of the kit's own.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/http/HttpRequest.h"
#include "platform/social/SocialTypes.h"

namespace engine::social_detail {

struct Answer {
  Response response;
  nlohmann::json data = nlohmann::json::object();  // the answer's "data" on success
};

Answer ReadAnswer(const HttpResponse& http);
LeaderboardResponse ReadLeaderboard(const HttpResponse& http);
PublicInfoResponse ReadPublicInfo(const HttpResponse& http);

// A failed response with the given code.
Response Failure(const std::string& code, const std::string& message);

}  // namespace engine::social_detail
