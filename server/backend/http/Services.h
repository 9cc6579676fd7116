#pragma once
// What the routes work with: the stores, the look-up table and the
// server's public address.

#include <string>

#include "geo/IpTable.h"
#include "store/Boards.h"
#include "store/Games.h"
#include "store/Players.h"
#include "store/Promos.h"

namespace backend::http {

struct Services {
  store::Games& games;
  store::Players& players;
  store::Boards& boards;
  store::Promos& promos;
  const geo::IpTable& ipTable;
  std::string localCountry;  // answered for loopback and private addresses
  std::string publicUrl;     // where clients reach this server, no trailing '/'

  std::string AvatarUrl(const std::string& unnyId) const { return publicUrl + "/v1/avatars/" + unnyId + ".png"; }
};

}  // namespace backend::http
