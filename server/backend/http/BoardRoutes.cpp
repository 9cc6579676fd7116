// Score reports and leaderboard pages.

#include <cmath>

#include "http/Answers.h"
#include "http/Auth.h"
#include "http/Checks.h"
#include "http/Routes.h"

namespace backend::http {
namespace {

constexpr int kLargestPage = 100;
constexpr std::size_t kLongestCustomData = 256;
// Capture 1 is the game and capture 2 the board. Neither can contain '/', so the page route does
// not also match a path ending in "/scores".
const std::string kBoard = R"(/v1/games/([^/]+)/leaderboards/([^/]+))";

// Whole points from 0 to the highest score; a fraction is dropped.
std::int64_t CheckedScore(const nlohmann::json& body) {
  auto found = body.find("score");
  if (found == body.end() || !found->is_number()) throw ApiError(400, "INVALID_SCORE", "\"score\" must be a number");
  double score = found->get<double>();
  // The limit is tested as a double before the cast, since casting a value out of range is
  // undefined. Comparing with the highest score plus one lets 2147483647.9 through, which becomes
  // 2147483647, while 2147483648 is refused. -0.5 is refused too, not rounded to 0.
  if (!std::isfinite(score) || score < 0 || score >= static_cast<double>(store::kHighestScore) + 1) {
    throw ApiError(400, "INVALID_SCORE", "a score is a finite number from 0 to 2147483647");
  }
  return static_cast<std::int64_t>(score);
}

int CheckedLimit(const httplib::Request& req) {
  if (!req.has_param("limit")) return kLargestPage;
  std::string text = req.get_param_value("limit");
  int limit = 0;
  for (char c : text) {
    // Testing the value before adding a digit keeps it from overflowing however long the text is:
    // "1000" gets through the loop as 1000 and is refused below, and "10000" stops at its fifth
    // digit.
    if (c < '0' || c > '9' || limit > kLargestPage) throw BadRequest("limit is a number from 1 to 100");
    limit = limit * 10 + (c - '0');
  }
  // Catches 0, an empty value and numbers just past the limit; leading zeros are accepted, so
  // "007" is 7.
  if (limit < 1 || limit > kLargestPage) throw BadRequest("limit is a number from 1 to 100");
  return limit;
}

}  // namespace

void AddBoardRoutes(Routes& routes, Services& services) {
  routes.Post(kBoard + "/scores", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = PlayerOf(req, services, game);
    // Checked before the body is read, so a bad board name is reported ahead of a bad score.
    std::string board = CheckedBoardName(req.matches[2].str());
    auto body = JsonBody(req);
    std::int64_t score = CheckedScore(body);
    std::string customData = body.contains("custom_data") ? TextMember(body, "custom_data") : "";
    // Counts bytes, not characters: 128 two-byte characters just fit.
    if (customData.size() > kLongestCustomData) throw BadRequest("custom_data is at most 256 bytes");
    auto submitted = services.boards.Submit(game.id, board, player.id, score, customData);
    SendData(res, {{"rank", submitted.standing.rank}, {"score", submitted.standing.score}, {"best", submitted.best}});
  }));

  routes.Get(kBoard, Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    // Signed-out callers may read the board, but a wrong token ends the request here instead of
    // being treated as signed out.
    auto player = OptionalPlayerOf(req, services, game);
    std::string board = CheckedBoardName(req.matches[2].str());
    int limit = CheckedLimit(req);
    nlohmann::json records = nlohmann::json::array();
    for (const auto& record : services.boards.Top(game.id, board, limit)) {
      records.push_back({{"display_name", record.displayName}, {"rank", record.rank}, {"globalRank", record.rank},
                         {"score", record.score}, {"unny_id", record.unnyId}, {"custom_data", record.customData},
                         {"avatar_url", services.AvatarUrl(record.unnyId)}});
    }
    // Signed-out callers and players without a standing on this board both get the default
    // Standing, so "rank" and "score" are present in every successful answer.
    store::Standing mine;
    if (player) mine = services.boards.StandingOf(game.id, board, player->id).value_or(store::Standing{});
    SendData(res, {{"leaderboard_name", board}, {"leaderboard_id", game.id + ":" + board}, {"rank", mine.rank},
                   {"score", mine.score}, {"records", records}, {"friends", nlohmann::json::array()},
                   {"guildMates", nlohmann::json::array()}});
  }));
}

}  // namespace backend::http
