#pragma once
// Who is asking: the game named by the path (checked against its public
// key in X-Game-Key) and the player holding the Bearer device token.

#include <httplib.h>

#include <optional>

#include "http/Services.h"

namespace backend::http {

// The game of /v1/games/{gameId}/... (the path's first capture).
const config::Game& GameOf(const httplib::Request& req, Services& services);

// The player of the request's Bearer token; NOT_AUTHORISED without one.
store::Identity PlayerOf(const httplib::Request& req, Services& services, const config::Game& game);

// The same, when the call may also be made signed out. A token that is
// sent but wrong is still refused.
std::optional<store::Identity> OptionalPlayerOf(const httplib::Request& req, Services& services,
                                              const config::Game& game);

}  // namespace backend::http
