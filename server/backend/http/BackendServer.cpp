#include "http/BackendServer.h"

#include <sys/socket.h>

#include <iostream>
#include <stdexcept>

#include "http/Answers.h"

namespace backend::http {
namespace {

constexpr std::size_t kRequestCap = 512 * 1024;
constexpr int kPendingConnections = 1024;

bool IsPromoPath(const std::string& path) { return path.starts_with("/Promo code/"); }

}  // namespace

BackendServer::BackendServer(store::Games& games, store::Players& players, store::Boards& boards,
                             store::Promos& promos, const geo::IpTable& ipTable, const ServerOptions& options)
    : options_(options),
      services_{games, players, boards, promos, ipTable, options.localCountry, options.publicUrl},
      routes_(server_) {
  Configure();
}

void BackendServer::Configure() {
  int threads = options_.threads;
  server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_.set_payload_max_length(kRequestCap);
  // The library's default shares the port with any other process that
  // binds it (SO_REUSEPORT): a second server on the same address must fail
  // instead. The socket is kept to widen its accept queue after binding.
  server_.set_socket_options([this](int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = socket;
  });
  server_.set_read_timeout(10, 0);
  server_.set_write_timeout(10, 0);
  server_.set_keep_alive_max_count(1000);
  server_.set_keep_alive_timeout(10);

  AddLookupRoute(routes_, services_);
  AddPlayerRoutes(routes_, services_);
  AddBoardRoutes(routes_, services_);
  AddPromoRoutes(routes_, services_);

  // Answers the library gives itself (unknown path, body too large, ...)
  // get the same shape as ours.
  server_.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 404 && routes_.Knows(req.path)) res.status = 405;
    if (IsPromoPath(req.path)) {
      res.set_content(res.status == 413 ? "PayloadTooLarge" : "NotFound", "text/plain");
      return;
    }
    switch (res.status) {
      case 404: return SendError(res, 404, "NOT_FOUND", "no such path");
      case 405: return SendError(res, 405, "METHOD_NOT_ALLOWED", "this path takes another method");
      case 413: return SendError(res, 413, "PAYLOAD_TOO_LARGE", "the request is larger than 512 KiB");
      default:
        if (res.status >= 500) return SendError(res, res.status, "INTERNAL_ERROR", "internal error");
        return SendError(res, res.status, "BAD_REQUEST", "malformed request");
    }
  });

  // One line per request. Only the path is written: tokens and keys travel
  // in headers and bodies, which are never logged. Written whole, in one
  // call: the standard error stream is unbuffered.
  server_.SetLogger([](const httplib::Request& req, const httplib::Response& res) {
    std::cerr << (req.method + ' ' + req.path + ' ' + std::to_string(res.status) + '\n');
  });
}

int BackendServer::Bind() {
  int port = options_.port == 0 ? server_.bind_to_any_port(options_.host)
                                : (server_.bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port <= 0) {
    throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
  }
  // The library listens with a queue of 5, too short for many clients
  // connecting at once: their connections would wait a second to retry.
  if (listenSocket_ >= 0) listen(listenSocket_, kPendingConnections);
  if (services_.publicUrl.empty()) {
    std::string host = options_.host.find(':') == std::string::npos ? options_.host : "[" + options_.host + "]";
    services_.publicUrl = "http://" + host + ":" + std::to_string(port);
  }
  while (services_.publicUrl.ends_with('/')) services_.publicUrl.pop_back();
  return port;
}

void BackendServer::Run() { server_.listen_after_bind(); }

}  // namespace backend::http
