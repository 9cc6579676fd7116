#pragma once
// Other installations on our backend's boards: a guest of its own with a
// score, made straight through the backend's HTTP interface. `until` steps
// the game's frames until its condition holds (false when it never did).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpClient.h"

namespace backend_players {

inline constexpr const char* kGameId = "3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14";
inline constexpr const char* kKey = "TmFyY3J1c2hQdWJLZXkx";

using Until = std::function<bool(const std::function<bool()>&)>;

// An empty text when it worked; what went wrong otherwise.
inline std::string AddPlayer(const std::string& url, const std::string& name, double score, const Until& until,
                             const std::string& board = "Tarmacrush", const std::string& gameId = kGameId,
                             const std::string& key = kKey) {
  const std::string base = url + "/v1/games/" + gameId;
  engine::HttpRequest guest;
  guest.method = "POST";
  guest.url = base + "/guests";
  guest.headers = {{"X-Game-Key", key}, {"Content-Type", "application/json"}};
  guest.body = nlohmann::json{{"name", name}}.dump();
  auto call = engine::HttpClient::Send(guest);
  if (!until([&] { return call->isDone(); }) || !call->response().succeeded()) return "guest: " + call->response().body;
  const auto data = nlohmann::json::parse(call->response().body)["data"];
  engine::HttpRequest report = guest;
  report.url = base + "/leaderboards/" + board + "/scores";
  report.headers.emplace_back("Authorization", "Bearer " + data["device_token"].get<std::string>());
  report.body = nlohmann::json{{"score", score}, {"custom_data", ""}}.dump();
  auto reported = engine::HttpClient::Send(report);
  if (!until([&] { return reported->isDone(); }) || !reported->response().succeeded()) {
    return "score: " + reported->response().body;
  }
  return "";
}

}  // namespace backend_players
