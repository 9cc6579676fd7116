#pragma once
// The server's routes, one group per file. Each group registers its paths
// on `routes`, which also remembers them to tell a wrong method from an
// unknown path.

#include <regex>
#include <vector>

#include "http/HttpServer.h"
#include "http/Services.h"

namespace backend::http {

class Routes {
 public:
  explicit Routes(HttpServer& server) : server_(server) {}
  void Get(const std::string& pattern, httplib::Server::Handler handler);
  void Post(const std::string& pattern, httplib::Server::Handler handler);
  // A POST route that plain requests reach without the library's parsing.
  void PostDirect(const std::string& pattern, httplib::Server::Handler handler);
  void Put(const std::string& pattern, httplib::Server::Handler handler);
  // Whether some route has this path, under another method.
  bool Knows(const std::string& path) const;

 private:
  HttpServer& server_;
  std::vector<std::regex> patterns_;
};

void AddPlayerRoutes(Routes& routes, Services& services);
void AddBoardRoutes(Routes& routes, Services& services);
void AddPromoRoutes(Routes& routes, Services& services);
void AddLookupRoute(Routes& routes, Services& services);

}  // namespace backend::http
