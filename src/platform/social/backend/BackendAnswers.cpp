/*
 * Turns a raw HTTP exchange into the kit's typed responses. ReadAnswer sorts an exchange into no
 * answer, an unusable answer, a success with its data, or a refusal with its error;
 * ReadLeaderboard and ReadPublicInfo build on it and pick members out of the data. The small
 * readers above them put an empty or zero value in place of a member that is missing or of the
 * wrong type, so one bad member does not cost the whole answer.
 */
#include "platform/social/backend/BackendAnswers.h"

#include <cmath>
#include <limits>

#include "platform/json/BoundedJson.h"

namespace engine::social_detail {

namespace {

using nlohmann::json;

// A leaderboard page of 100 records is a few tens of kilobytes, four levels deep.
constexpr JsonLimits kAnswerLimits{1 << 20, 16};

std::string Text(const json& object, const char* member) {
  auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty string counts as absent, so a caller that finds a value has text to use.
std::optional<std::string> OptionalText(const json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
  return it->get<std::string>();
}

// Numbers arrive as JSON numbers of any kind; the kit's records hold 32-bit
// integers, so fractions are cut and the range is kept.
int32_t Int32(const json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_number()) return 0;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  // Clamping comes before the cast, since casting a double outside the int32_t range is undefined:
  // 12.9 gives 12, -12.9 gives -12 and 3e9 gives 2147483647.
  return static_cast<int32_t>(std::trunc(std::fmin(std::fmax(v, lo), hi)));
}

std::vector<LeaderboardRecord> Records(const json& data, const char* member) {
  std::vector<LeaderboardRecord> out;
  auto it = data.find(member);
  if (it == data.end() || !it->is_array()) return out;
  for (const json& r : *it) {
    // An element that is not an object is skipped, so the list may be shorter than the server's
    // array.
    if (!r.is_object()) continue;
    LeaderboardRecord record;
    record.display_name = Text(r, "display_name");
    record.rank = Int32(r, "rank");
    record.globalRank = Int32(r, "globalRank");
    record.score = Int32(r, "score");
    record.unny_id = Text(r, "unny_id");
    record.custom_data = Text(r, "custom_data");
    record.avatar_url = OptionalText(r, "avatar_url");
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace

Response Failure(const std::string& code, const std::string& message) {
  Response r;
  r.success = false;
  r.error = ResponseError{code, message};
  return r;
}

Answer ReadAnswer(const HttpResponse& http) {
  Answer answer;
  if (!http.answered()) {
    answer.response = Failure("NETWORK_ERROR", http.error.empty() ? "no answer" : http.error);
    return answer;
  }
  std::string why;
  // A body that does not parse becomes a JSON null, which the next test turns into BAD_ANSWER with
  // the parser's reason from `why`.
  const json body = ParseBoundedJson(http.body, kAnswerLimits, "backend answer", why).value_or(json());
  if (!body.is_object() || !body.contains("success") || !body["success"].is_boolean()) {
    answer.response = Failure("BAD_ANSWER", "HTTP " + std::to_string(http.status) + " without a backend answer" +
                                                (why.empty() ? "" : ": " + why));
    return answer;
  }
  // Both must agree: a body that says success under a failing HTTP status falls through to the
  // error part, and without an error member ends as UNKNOWN_ERROR.
  if (body["success"].get<bool>() && http.succeeded()) {
    answer.response.success = true;
    auto data = body.find("data");
    // Kept an object even when the answer has no data, because callers use value() on it, which
    // throws on other JSON types.
    answer.data = data != body.end() && data->is_object() ? *data : json::object();
    return answer;
  }
  const json error = body.value("error", json::object());
  const std::string code = error.is_object() ? Text(error, "code") : std::string();
  const std::string message = error.is_object() ? Text(error, "message") : std::string();
  answer.response = Failure(code.empty() ? "UNKNOWN_ERROR" : code,
                            message.empty() ? "HTTP " + std::to_string(http.status) : message);
  return answer;
}

LeaderboardResponse ReadLeaderboard(const HttpResponse& http) {
  Answer answer = ReadAnswer(http);
  LeaderboardResponse out;
  static_cast<Response&>(out) = answer.response;
  if (!out.success) return out;
  const json& d = answer.data;
  out.data.leaderboard_name = Text(d, "leaderboard_name");
  out.data.leaderboard_id = Text(d, "leaderboard_id");
  out.data.rank = Int32(d, "rank");
  out.data.score = Int32(d, "score");
  out.data.records = Records(d, "records");
  out.data.friends = Records(d, "friends");
  out.data.guildMates = Records(d, "guildMates");
  return out;
}

PublicInfoResponse ReadPublicInfo(const HttpResponse& http) {
  Answer answer = ReadAnswer(http);
  PublicInfoResponse out;
  static_cast<Response&>(out) = answer.response;
  if (!out.success) return out;
  out.unny_id = Text(answer.data, "unny_id");
  out.display_name = Text(answer.data, "display_name");
  out.avatar_url = OptionalText(answer.data, "avatar_url");
  return out;
}

}  // namespace engine::social_detail
