#pragma once
// One backend process: the HTTP server with every route, over the stores
// of one database.

#include <memory>
#include <string>

#include "http/HttpServer.h"
#include "http/Routes.h"
#include "http/Services.h"

namespace backend::http {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 48230;
  std::string publicUrl;  // empty: http://HOST:PORT as bound
  std::string localCountry = "GB";
  int threads = 64;
};

class BackendServer {
 public:
  BackendServer(store::Games& games, store::Players& players, store::Boards& boards, store::Promos& promos,
                const geo::IpTable& ipTable, const ServerOptions& options);

  // Binds the listening socket and returns the port (the free one chosen
  // for port 0); throws std::runtime_error when the address is taken.
  int Bind();
  // Serves until Stop().
  void Run();
  // Safe from any thread.
  void Stop() { server_.stop(); }

 private:
  void Configure();

  ServerOptions options_;
  HttpServer server_;
  Services services_;
  Routes routes_;
  int listenSocket_ = -1;
};

}  // namespace backend::http
