// The promo-code form scripts. They answer plain text that the game
// compares exactly, so their refusals are short words outside its table.

#include <charconv>
#include <iostream>

#include "http/Routes.h"
#include "store/Promos.h"

namespace backend::http {
namespace {

constexpr std::size_t kLongestCode = 64;

void Answer(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(text, "text/plain");
}

// The promo scripts never answer JSON, not even when something breaks.
httplib::Server::Handler GuardedText(httplib::Server::Handler handler) {
  // The wrapper owns the handler by move, because it is called long after GuardedText() has
  // returned.
  return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    try {
      handler(req, res);
    } catch (const std::exception& error) {
      std::cerr << "promo error on " << req.path << ": " << error.what() << std::endl;
      // The details go to the log only; the client gets the bare word, which replaces whatever
      // body the handler had set.
      Answer(res, 503, "ServerError");
    }
  };
}

std::optional<std::int64_t> PlayerIdOf(const std::string& text) {
  std::int64_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one number: "12a" stops early, and a value too large for 64 bits
  // reports an error. A minus sign is accepted here, so the caller checks the range.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

}  // namespace

void AddPromoRoutes(Routes& routes, Services& services) {
  // The game names itself with "Players" appended when it registers.
  routes.Post("/Promo code/AddPlayerToDB.php", GuardedText([&](const httplib::Request& req, httplib::Response& res) {
    std::string name = req.get_param_value("GameName");
    constexpr std::string_view kSuffix = "Players";
    // "RacerPlayers" has 12 characters; dropping the last 7 looks up "Racer". A name without the
    // suffix is refused without a look-up.
    const config::Game* game =
        name.ends_with(kSuffix) ? services.games.ByPromoName(name.substr(0, name.size() - kSuffix.size())) : nullptr;
    if (!game) return Answer(res, 404, "UnknownGame");
    Answer(res, 200, std::to_string(services.promos.RegisterPlayer(game->id)));
  }));

  routes.Post("/Promo code/ApplyPromoCode.php", GuardedText([&](const httplib::Request& req, httplib::Response& res) {
    // Here the name comes without the suffix that registration requires.
    const config::Game* game = services.games.ByPromoName(req.get_param_value("GameName"));
    if (!game) return Answer(res, 404, "UnknownGame");
    if (!req.has_param("PlayerID") || !req.has_param("PromoCode")) return Answer(res, 400, "BadRequest");
    auto playerId = PlayerIdOf(req.get_param_value("PlayerID"));
    std::string code = req.get_param_value("PromoCode");
    // An id that is malformed, zero or negative gets the same answer as one the store does not
    // know.
    if (!playerId || *playerId <= 0) return Answer(res, 403, "UnknownPlayer");
    // A code of impossible length is answered like an unknown one, with status 200, and never
    // reaches the store.
    if (code.empty() || code.size() > kLongestCode) return Answer(res, 200, "NotFound");
    auto applied = services.promos.Apply(game->id, *playerId, code);
    // Computed before the outcome is known, so RewardLabel() must also accept the reward that
    // comes with a refusal.
    std::string label(store::RewardLabel(applied.reward));
    switch (applied.outcome) {
      case store::ApplyOutcome::UnknownPlayer: return Answer(res, 403, "UnknownPlayer");
      case store::ApplyOutcome::NotFound: return Answer(res, 200, "NotFound");
      // A used code still answers 200, so only the text tells it from success. The two endings
      // differ in the case of "adding" as well, and the game compares exactly, so keep the
      // spelling.
      case store::ApplyOutcome::AlreadyUsed: return Answer(res, 200, label + "RewardError adding");
      case store::ApplyOutcome::Applied: return Answer(res, 200, label + "RewardDone Adding");
    }
  }));
}

}  // namespace backend::http
