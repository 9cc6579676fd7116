#pragma once
// cpp-httplib's server with our own connection loop. The library parses,
// routes and writes the answers; this loop owns the socket: reads come from
// one buffer filled by plain recv calls (no poll before each of them), and
// everything an answer writes is gathered and sent in one call once the
// answer is complete, so headers and body leave in one segment and the
// client wakes once. Whatever was written is also sent before the next
// read, for answers the client waits for in the middle of a request
// ("100 Continue").
//
// The score submits, the requests a busy game sends most, may skip the
// library's parsing and routing: a POST of the plain form (PlainRequest.h)
// to a path given to PostDirect goes straight to its handler, and its
// answer is written here, with the headers the library would write.

#include <httplib.h>

#include <regex>
#include <vector>

namespace backend::http {

class ConnectionStream;

class HttpServer : public httplib::Server {
 public:
  // Serves POST `pattern` with `handler`, through the library for any form
  // of request and directly for the plain form.
  void PostDirect(const std::string& pattern, Handler handler);
  // The request log, for the library's answers and the direct ones.
  void SetLogger(httplib::Logger logger);

 private:
  struct DirectRoute {
    std::regex pattern;
    Handler handler;
  };

  bool process_and_close_socket(socket_t sock) override;
  // Answers the request at the start of `stream`'s buffer when it is a plain
  // POST to a direct route; false leaves it to the library.
  bool ServeDirectly(ConnectionStream& stream);

  std::vector<DirectRoute> direct_;
  httplib::Logger logger_;
};

}  // namespace backend::http
