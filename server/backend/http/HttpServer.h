#pragma once
// cpp-httplib's server with our own connection loop. The library parses,
// routes and writes the answers; the loop owns the socket, through a
// ConnectionStream: no poll before each read, and everything an answer
// writes is sent in one call once the answer is complete, so headers and
// body leave in one segment and the client wakes once.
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
  // The direct route of `req`'s path, its captures set in `req`; null for
  // none.
  const DirectRoute* Route(httplib::Request& req) const;
  // Answers the request at the start of `stream`'s buffer when it is a plain
  // POST to a direct route; false leaves it to the library.
  bool ServeDirectly(ConnectionStream& stream);

  std::vector<DirectRoute> direct_;
  httplib::Logger logger_;
};

}  // namespace backend::http
