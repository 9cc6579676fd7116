/*
 * Runs each accepted connection from its socket options to its close, answering up to
 * keep_alive_max_count_ requests in between. For each request but the last, ServeDirectly first
 * tries to parse, match and answer from the stream's buffer; if it declines, it has consumed
 * nothing, and the library's process_request reads the same bytes. The direct routes are shared by
 * the connection threads without a lock, so they must be registered before serving starts.
 */
#include "http/HttpServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "http/ConnectionStream.h"
#include "http/PlainRequest.h"

namespace backend::http {
namespace {

timeval TimeVal(time_t seconds, time_t micros) {
  timeval value{};
  value.tv_sec = seconds;
  value.tv_usec = static_cast<suseconds_t>(micros);
  return value;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 503: return "Service Unavailable";
    default: return status < 500 ? "Bad Request" : "Internal Server Error";
  }
}

}  // namespace

void HttpServer::PostDirect(const std::string& pattern, Handler handler) {
  // The library gets a copy, because the handler is moved into direct_ on the next line.
  Post(pattern, handler);
  direct_.push_back({std::regex(pattern), std::move(handler)});
}

void HttpServer::SetLogger(httplib::Logger logger) {
  // Direct answers bypass the library's logging, so a second copy is kept for ServeDirectly.
  set_logger(logger);
  logger_ = std::move(logger);
}

const HttpServer::DirectRoute* HttpServer::Route(httplib::Request& req) const {
  // The path this thread matched last, and its captures, which point into
  // it. A game posts to the same board's path request after request, so
  // most requests skip the pattern match. The captures stay valid through
  // the request: the path changes only at this thread's next match.
  struct Matched {
    const HttpServer* server = nullptr;
    std::string path;
    std::smatch matches;
    const DirectRoute* route = nullptr;
  };
  thread_local Matched last;
  // The thread's cache outlives a request and may have been filled by another server, whose routes
  // must not be used here.
  if (last.server != this || last.path != req.path) {
    // The old captures hold iterators into the old path, so both are dropped before the path is
    // replaced.
    last = Matched{};
    last.server = this;
    last.path = req.path;
    auto found = std::find_if(direct_.begin(), direct_.end(), [&](const DirectRoute& r) {
      // Matches against the cached copy, not req.path: the captures point into the string that was
      // matched, and this one outlives the request.
      return std::regex_match(last.path, last.matches, r.pattern);
    });
    if (found == direct_.end()) {
      last = Matched{};
      return nullptr;
    }
    // Points into direct_, so adding a route later could move the vector's elements and leave this
    // dangling.
    last.route = &*found;
  }
  req.matches = last.matches;
  return last.route;
}

bool HttpServer::ServeDirectly(ConnectionStream& stream) {
  if (direct_.empty()) return false;
  if (stream.Pending().empty()) stream.Refill();
  httplib::Request req;
  auto taken = ReadPlainPost(stream.Pending(), payload_max_length_, req);
  if (!taken) return false;
  const DirectRoute* route = Route(req);
  if (!route) return false;
  // Bytes are taken only now that both the form and the route fit. Taking them earlier would leave
  // the library with a request missing its beginning.
  stream.Take(*taken);
  stream.get_remote_ip_and_port(req.remote_addr, req.remote_port);
  stream.get_local_ip_and_port(req.local_addr, req.local_port);

  httplib::Response res;
  route->handler(req, res);
  // The library uses -1 for a status the handler did not set.
  if (res.status == -1) res.status = 200;
  res.set_header("Content-Length", std::to_string(res.body.size()));
  res.set_header("Keep-Alive", "timeout=" + std::to_string(keep_alive_timeout_sec_) +
                                   ", max=" + std::to_string(keep_alive_max_count_));
  std::string answer = "HTTP/1.1 " + std::to_string(res.status) + " " + Reason(res.status) + "\r\n";
  for (const auto& [name, value] : res.headers) answer += name + ": " + value + "\r\n";
  answer += "\r\n";
  answer += res.body;
  stream.write(answer.data(), answer.size());
  // The answer goes out before its log line is written: the client need not wait for the log.
  stream.Flush();
  if (logger_) logger_(req, res);
  return true;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
  const auto stopCheck = std::chrono::duration_cast<std::chrono::microseconds>(ConnectionStream::kStopCheck);
  // 50 ms becomes 0 seconds and 50000 microseconds; tv_usec must stay below one million.
  const timeval receiveTimeout = TimeVal(0, stopCheck.count());
  const timeval writeTimeout = TimeVal(write_timeout_sec_, write_timeout_usec_);
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &receiveTimeout, sizeof receiveTimeout);
  setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &writeTimeout, sizeof writeTimeout);
  int yes = 1;
  // Answers are already gathered into one send, so Nagle's algorithm could only delay them.
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

  bool ok = false;
  {
    ConnectionStream stream(sock, std::chrono::seconds(read_timeout_sec_) +
                                      std::chrono::microseconds(read_timeout_usec_));
    const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
    // The library sets its listening socket to INVALID_SOCKET when it is stopped.
    auto running = [this] { return svr_sock_ != INVALID_SOCKET; };
    for (std::size_t left = keep_alive_max_count_; left > 0 && stream.NextRequestWithin(idle, running); --left) {
      // The last request of a connection is answered with its closing, by the library.
      if (left > 1 && ServeDirectly(stream)) {
        ok = stream.Flush();
        if (!ok) break;
        continue;
      }
      bool closed = false;
      ok = process_request(stream, left == 1, closed, nullptr);
      // Flush stands first so that it runs even when ok is false: an error answer still has to
      // reach the client.
      ok = stream.Flush() && ok;
      if (!ok || closed) break;
    }
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return ok;
}

}  // namespace backend::http
