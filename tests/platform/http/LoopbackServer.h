#pragma once
// A small HTTP server on a free loopback port, inside the test process, for
// the HTTP client's own tests (cpp-httplib).
#include <httplib.h>

#include <string>
#include <thread>

class LoopbackServer {
 public:
  // One request per connection, so stopping never waits for an idle
  // keep-alive connection of the client's to time out.
  LoopbackServer() { server_.set_keep_alive_max_count(1); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Stop(); }

  httplib::Server& routes() { return server_; }

  // Binds 127.0.0.1 on a free port and serves on a thread.
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  void Stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};
