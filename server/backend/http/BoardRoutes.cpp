// Score reports and leaderboard pages.

#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "http/Answers.h"
#include "http/Auth.h"
#include "http/Checks.h"
#include "http/Routes.h"

namespace backend::http {
namespace {

constexpr std::size_t kLongestCustomData = 256;
// Capture 1 is the game id and capture 2 the board name. Neither can contain a slash, so the board
// name cannot swallow the "/scores" suffix.
const std::string kBoard = R"(/v1/games/([^/]+)/leaderboards/([^/]+))";

// Whole points from 0 to the highest score; a fraction is dropped.
std::int64_t CheckedScore(const nlohmann::json& body) {
  auto found = body.find("score");
  if (found == body.end() || !found->is_number()) throw ApiError(400, "INVALID_SCORE", "\"score\" must be a number");
  double score = found->get<double>();
  // The bound is one above the highest score because the fraction is dropped later: 2147483647.9
  // passes and becomes 2147483647, while 2147483648 is refused. Checking the range first matters,
  // as casting a double that does not fit the integer is undefined.
  if (!std::isfinite(score) || score < 0 || score >= static_cast<double>(store::kHighestScore) + 1) {
    throw ApiError(400, "INVALID_SCORE", "a score is a finite number from 0 to 2147483647");
  }
  return static_cast<std::int64_t>(score);
}

int CheckedLimit(const httplib::Request& req) {
  if (!req.has_param("limit")) return store::kPageSize;
  std::string text = req.get_param_value("limit");
  int limit = 0;
  for (char c : text) {
    // Testing the running value before each multiplication stops long input from overflowing the
    // int. With a page size of 100, "10000" is refused at its fifth digit, when limit is already
    // 1000.
    if (c < '0' || c > '9' || limit > store::kPageSize) throw BadRequest("limit is a number from 1 to 100");
    limit = limit * 10 + (c - '0');
  }
  // Catches what the loop lets through: an empty value or "0", which leave limit at 0, and numbers
  // such as "101" that pass the page size on their last digit.
  if (limit < 1 || limit > store::kPageSize) throw BadRequest("limit is a number from 1 to 100");
  return limit;
}

// The JSON text of each board's first page, one text per record, made once
// per page read rather than once per request.
class RenderedPages {
 public:
  explicit RenderedPages(const Services& services) : services_(services) {}

  std::shared_ptr<const std::vector<std::string>> Of(const store::BoardView& view) {
    // The lock is held while rendering too, so simultaneous requests for a new page render it once
    // and the others wait for the result.
    std::lock_guard lock(mutex_);
    auto& kept = pages_[view.boardId];
    // Pages are compared by pointer, not by content, so a new page object triggers a new
    // rendering. The old texts stay valid for requests still holding their shared_ptr.
    if (kept.page != view.page) kept = {view.page, Render(*view.page)};
    return kept.texts;
  }

 private:
  struct Rendered {
    // Holding the page keeps its address from being reused, so a later page cannot be mistaken for
    // this one.
    std::shared_ptr<const store::FirstPage> page;
    std::shared_ptr<const std::vector<std::string>> texts;
  };

  std::shared_ptr<const std::vector<std::string>> Render(const store::FirstPage& page) const {
    auto texts = std::make_shared<std::vector<std::string>>();
    for (const auto& record : page.records) {
      texts->push_back(nlohmann::json{{"display_name", record.displayName}, {"rank", record.rank},
                                      {"globalRank", record.rank}, {"score", record.score},
                                      {"unny_id", record.unnyId}, {"custom_data", record.customData},
                                      {"avatar_url", services_.AvatarUrl(record.unnyId)}}
                           .dump());
    }
    return texts;
  }

  const Services& services_;
  std::mutex mutex_;
  std::unordered_map<std::int64_t, Rendered> pages_;
};

// The answer of SendData, written out around the kept record texts.
std::string BoardAnswer(const std::string& board, const std::string& boardId, const store::Standing& mine,
                        const std::vector<std::string>& records, std::size_t limit) {
  // Members are written in alphabetical order, matching nlohmann::json's default sorted objects.
  // The board's id and name go through dump() to be quoted and escaped, while the records are
  // already JSON and are joined as they stand.
  std::string body = R"({"data":{"friends":[],"guildMates":[],"leaderboard_id":)";
  body += nlohmann::json(boardId).dump();
  body += R"(,"leaderboard_name":)" + nlohmann::json(board).dump();
  body += R"(,"rank":)" + std::to_string(mine.rank) + R"(,"records":[)";
  // A limit below the page size takes a prefix of the same kept texts, so one rendering serves
  // every limit.
  for (std::size_t i = 0; i < std::min(limit, records.size()); ++i) {
    if (i) body += ',';
    body += records[i];
  }
  body += R"(],"score":)" + std::to_string(mine.score) + R"(},"success":true})";
  return body;
}

// The answer of a score report, the text SendData would write, without
// building a JSON value for three members on the busiest route.
std::string SubmitAnswer(const store::Submitted& submitted) {
  // A best score of 500 at rank 3 gives
  // {"data":{"best":true,"rank":3,"score":500},"success":true}.
  return R"({"data":{"best":)" + std::string(submitted.best ? "true" : "false") +
         R"(,"rank":)" + std::to_string(submitted.standing.rank) + R"(,"score":)" +
         std::to_string(submitted.standing.score) + R"(},"success":true})";
}

}  // namespace

// Registers the score report and the board page. Both handlers keep a reference to services, which
// must therefore outlive the routes. Each identifies the game before the player and checks the
// remaining input before calling the store; a failed check throws, and Guarded turns that into the
// error answer.
void AddBoardRoutes(Routes& routes, Services& services) {
  routes.PostDirect(kBoard + "/scores", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = PlayerOf(req, services, game);
    std::string board = CheckedBoardName(req.matches[2].str());
    auto body = JsonBody(req);
    std::int64_t score = CheckedScore(body);
    std::string customData = body.contains("custom_data") ? TextMember(body, "custom_data") : "";
    // size() counts bytes, so text outside ASCII reaches the cap with fewer characters.
    if (customData.size() > kLongestCustomData) throw BadRequest("custom_data is at most 256 bytes");
    auto submitted = services.boards.Submit(game.id, board, player.id, score, customData);
    res.set_content(SubmitAnswer(submitted), "application/json");
  }));

  // The handler's copy of this shared_ptr keeps the cache alive after this function returns, so it
  // is shared by all requests for board pages.
  auto pages = std::make_shared<RenderedPages>(services);
  routes.Get(kBoard, Guarded([&services, pages](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = OptionalPlayerOf(req, services, game);
    std::string board = CheckedBoardName(req.matches[2].str());
    int limit = CheckedLimit(req);
    auto view = services.boards.View(game.id, board, player ? std::optional(player->id) : std::nullopt);
    static const std::vector<std::string> kNoRecords;
    auto records = view ? pages->Of(*view) : nullptr;
    // Without a view, or without a standing for the caller, the answer carries a default Standing.
    // A missing view also yields an empty record list rather than an error.
    store::Standing mine = view && view->mine ? *view->mine : store::Standing{};
    res.set_content(BoardAnswer(board, game.id + ":" + board, mine, records ? *records : kNoRecords, limit),
                    "application/json");
  }));
}

}  // namespace backend::http
