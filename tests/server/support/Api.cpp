/*
 * Turns test calls into HTTP requests and their responses into an Answer. The leaderboard and
 * guest helpers go through Call, which adds the game's path and key, and then through Raw, which
 * sends and parses. Promo posts its form directly, outside the game's path. An HTTP error status
 * comes back as an ordinary Answer, so tests can check it; a failed transport throws.
 */
#include "support/Api.h"

#include <stdexcept>

namespace backend_test {

Answer Api::Raw(const std::string& method, const std::string& path, const std::string& body,
                const httplib::Headers& headers, const std::string& contentType) {
  // Any method other than GET, POST and PUT goes out as DELETE, and neither GET nor DELETE sends
  // the body.
  httplib::Result result = method == "GET"    ? client_.Get(path.c_str(), headers)
                           : method == "POST" ? client_.Post(path.c_str(), headers, body, contentType.c_str())
                           : method == "PUT"  ? client_.Put(path.c_str(), headers, body, contentType.c_str())
                                              : client_.Delete(path.c_str(), headers);
  if (!result) throw std::runtime_error(method + " " + path + " failed: " + httplib::to_string(result.error()));
  // With exceptions off, a body that is not JSON parses to a discarded value, which becomes null
  // below; the raw text stays in body.
  Answer answer{result->status, nlohmann::json::parse(result->body, nullptr, false), result->body};
  if (answer.json.is_discarded()) answer.json = nullptr;
  return answer;
}

Answer Api::Call(const std::string& method, const std::string& path, const std::string& body,
                 const std::string& token, const std::string& contentType) {
  httplib::Headers headers{{"X-Game-Key", key_}};
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  return Raw(method, "/v1/games/" + game_ + path, body, headers, contentType);
}

Guest Api::NewGuest(const std::string& name) {
  Answer answer = Call("POST", "/guests", nlohmann::json{{"name", name}}.dump());
  // Throws instead of returning the answer, since a test cannot go on without the id and token.
  if (answer.status != 201) throw std::runtime_error("guest sign-in failed: " + answer.body);
  return {answer.data().at("unny_id"), answer.data().at("device_token")};
}

Answer Api::Submit(const Guest& guest, const std::string& board, double score) {
  return Call("POST", "/leaderboards/" + board + "/scores", nlohmann::json{{"score", score}}.dump(), guest.token);
}

Answer Api::Board(const std::string& board, const std::string& token, int limit) {
  return Call("GET", "/leaderboards/" + board + "?limit=" + std::to_string(limit), "", token);
}

Answer Api::Promo(const std::string& script, const httplib::Params& form) {
  httplib::Result result = client_.Post(("/Promo%20code/" + script).c_str(), form);
  if (!result) throw std::runtime_error("promo post failed: " + httplib::to_string(result.error()));
  // The JSON is null here, so data() and errorCode() would throw; read body instead.
  return {result->status, nullptr, result->body};
}

}  // namespace backend_test
