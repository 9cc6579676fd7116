#pragma once
// cpp-httplib's server with our own connection loop. The library parses,
// routes and writes the answers; this loop owns the socket: reads come from
// one buffer filled by plain recv calls (no poll before each of them), and
// everything an answer writes is gathered and sent in one call once the
// answer is complete, so headers and body leave in one segment and the
// client wakes once. Whatever was written is also sent before the next
// read, for answers the client waits for in the middle of a request
// ("100 Continue").

#include <httplib.h>

namespace backend::http {

class HttpServer : public httplib::Server {
 private:
  bool process_and_close_socket(socket_t sock) override;
};

}  // namespace backend::http
