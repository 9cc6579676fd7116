// Guest sign-in, player information, names, avatars and push registration.

#include "http/Answers.h"
#include "http/Auth.h"
#include "http/Checks.h"
#include "http/Routes.h"
#include "images/Png.h"

namespace backend::http {
namespace {

// 262144 bytes, compared with the size of the request body as sent.
constexpr std::size_t kAvatarCap = 256 * 1024;
constexpr std::uint32_t kLargestAvatarSide = 512;
constexpr std::size_t kLongestPushToken = 4096;
// Its group is capture 1 in each pattern built on it, so a further group, such as the player's id,
// is capture 2.
const std::string kGame = R"(/v1/games/([^/]+))";

// What any player may see of another: the internal id stays out. Both player look-ups answer with
// it, so they keep the same shape.
nlohmann::json PublicInfo(const Services& services, const store::Player& player) {
  return {{"unny_id", player.unnyId}, {"display_name", player.name}, {"avatar_url", services.AvatarUrl(player.unnyId)}};
}

}  // namespace

// The handlers hold services by reference and run long after this function returns, so it must
// outlive the server that keeps them.
void AddPlayerRoutes(Routes& routes, Services& services) {
  // Creates a player and answers 201. Of the routes here, only this one sends the device token,
  // which the client must keep: /sessions asks for it together with the unny_id.
  routes.Post(kGame + "/guests", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    std::string name = CheckedName(TextMember(JsonBody(req), "name"));
    auto created = services.players.Create(game.id, name);
    SendData(res, {{"unny_id", created.player.unnyId}, {"name", created.player.name},
                   {"device_token", created.deviceToken}}, 201);
  }));

  // Signs a player in and, when the body has a name, renames in the same request. The name is
  // looked at only after the credentials are accepted, and a name that fails CheckedName refuses
  // the whole request.
  routes.Post(kGame + "/sessions", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto body = JsonBody(req);
    auto player = services.players.SignIn(game.id, TextMember(body, "unny_id"), TextMember(body, "device_token"));
    if (!player) throw NotAuthorised("unknown player or wrong device token");
    if (body.contains("name")) {
      std::string name = CheckedName(TextMember(body, "name"));
      // Compares the trimmed name, so a client that sends the same name at each sign-in causes no
      // write.
      if (name != player->name) {
        services.players.Rename(player->id, name);
        // Keeps the copy in step with the store, because the answer is built from it.
        player->name = name;
      }
    }
    SendData(res, {{"unny_id", player->unnyId}, {"name", player->name}});
  }));

  // Must be registered before the pattern below, which also matches "me": the library takes the
  // first route that fits.
  routes.Get(kGame + "/players/me", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = services.players.ByUnnyId(game.id, PlayerOf(req, services, game).unnyId);
    if (!player) throw NotFound("no such player");
    SendData(res, PublicInfo(services, *player));
  }));

  routes.Get(kGame + "/players/([^/]+)", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = services.players.ByUnnyId(game.id, req.matches[2].str());
    if (!player) throw NotFound("no such player");
    SendData(res, PublicInfo(services, *player));
  }));

  routes.Put(kGame + "/players/me/name", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = PlayerOf(req, services, game);
    std::string name = CheckedName(TextMember(JsonBody(req), "name"));
    services.players.Rename(player.id, name);
    // Sends back the checked name, so the client learns what was stored: " Ann " comes back as
    // "Ann".
    SendData(res, {{"name", name}});
  }));

  // The checks go from cheap to costly: type, then size, then a full decode, so a wrong or
  // oversized body is never decoded. Nothing is stored until all three pass.
  routes.Put(kGame + "/players/me/avatar", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = PlayerOf(req, services, game);
    // An exact comparison: a value with parameters after image/png is refused with 415.
    if (req.get_header_value("Content-Type") != "image/png") {
      throw ApiError(415, "UNSUPPORTED_MEDIA_TYPE", "an avatar is sent as image/png");
    }
    if (req.body.size() > kAvatarCap) throw ApiError(413, "PAYLOAD_TOO_LARGE", "an avatar is at most 256 KiB");
    if (!images::CheckPng(req.body, kLargestAvatarSide)) {
      throw ApiError(400, "INVALID_IMAGE", "not a PNG picture of at most 512 x 512 pixels");
    }
    services.players.SetAvatar(player.id, req.body);
    SendData(res, {{"avatar_url", services.AvatarUrl(player.unnyId)}});
  }));

  // The path names no game, so the player is sought across all of them. The id must be 36
  // lower-case hexadecimal digits or dashes, the form NewUuid writes; another path does not match
  // at all.
  routes.Get(R"(/v1/avatars/([0-9a-f-]{36})\.png)", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    auto player = services.players.ByUnnyIdInAnyGame(req.matches[1].str());
    if (!player) throw NotFound("no such player");
    auto png = services.players.Avatar(player->id);
    // A player who never uploaded a picture gets the drawn one, so only an unknown id ends in an
    // error.
    res.set_content(png ? *png : images::DefaultAvatar(player->unnyId), "image/png");
  }));

  routes.Post(kGame + "/push-tokens", Guarded([&](const httplib::Request& req, httplib::Response& res) {
    const auto& game = GameOf(req, services);
    auto player = PlayerOf(req, services, game);
    std::string token = TextMember(JsonBody(req), "token");
    // The length is checked before the store is touched; an empty token is refused as well.
    if (!IsPrintableAscii(token, kLongestPushToken)) throw BadRequest("a push token is 1 to 4096 printable characters");
    services.players.RegisterPushToken(player.id, token);
    SendData(res, nlohmann::json::object());
  }));
}

}  // namespace backend::http
