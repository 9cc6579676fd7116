#include "http/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "http/PlainRequest.h"

namespace backend::http {
namespace {

// How often a connection waiting for its next request checks whether the
// server is stopping.
constexpr int kStopCheckMs = 50;

timeval TimeVal(time_t seconds, time_t micros) {
  timeval value{};
  value.tv_sec = seconds;
  value.tv_usec = static_cast<suseconds_t>(micros);
  return value;
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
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

// One kept-alive connection. The socket is blocking with the server's read
// and write timeouts set on it, so a silent client fails a read instead of
// holding its thread.
class ConnectionStream final : public httplib::Stream {
 public:
  explicit ConnectionStream(socket_t sock) : sock_(sock) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, remoteIp_, remotePort_);
    size = sizeof address;
    if (getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, localIp_, localPort_);
  }

  // The recv that follows waits at most the read timeout.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return !broken_; }

  ssize_t read(char* ptr, size_t size) override {
    if (readFrom_ == read_.size()) {
      ssize_t n = Refill();
      if (n <= 0) return n;
    }
    std::size_t taken = std::min(size, read_.size() - readFrom_);
    std::memcpy(ptr, read_.data() + readFrom_, taken);
    readFrom_ += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (broken_) return -1;
    written_.append(ptr, size);
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = remoteIp_;
    port = remotePort_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = localIp_;
    port = localPort_;
  }
  socket_t socket() const override { return sock_; }

  // Once everything received is read: sends what was written, then receives
  // what has arrived (waiting at most the read timeout).
  ssize_t Refill() {
    if (!Flush()) return -1;
    read_.resize(kReadChunk);
    readFrom_ = 0;
    ssize_t n = recv(sock_, read_.data(), read_.size(), 0);
    read_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return n;
  }

  // What was received and not read yet, and taking some of it.
  std::string_view Pending() const { return std::string_view(read_).substr(readFrom_); }
  void Take(std::size_t size) { readFrom_ += size; }

  // Sends what was written; false when the client is gone.
  bool Flush() {
    for (std::size_t sent = 0; sent < written_.size() && !broken_;) {
      ssize_t n = send(sock_, written_.data() + sent, written_.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) broken_ = true;
      else sent += static_cast<std::size_t>(n);
    }
    written_.clear();
    return !broken_;
  }

  // Whether a request begins within `timeout` while `running` stays true.
  template <class Running>
  bool NextRequestWithin(std::chrono::seconds timeout, Running running) const {
    if (readFrom_ < read_.size()) return true;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
      if (WaitReadable(kStopCheckMs)) return true;
      if (std::chrono::steady_clock::now() >= end) return false;
    }
    return false;
  }

 private:
  static constexpr std::size_t kReadChunk = 16 * 1024;

  bool WaitReadable(int ms) const {
    pollfd fd{sock_, POLLIN, 0};
    return poll(&fd, 1, ms) > 0;
  }

  socket_t sock_;
  std::string read_;
  std::size_t readFrom_ = 0;
  std::string written_;
  bool broken_ = false;
  std::string remoteIp_, localIp_;
  int remotePort_ = 0, localPort_ = 0;
};

void HttpServer::PostDirect(const std::string& pattern, Handler handler) {
  Post(pattern, handler);
  direct_.push_back({std::regex(pattern), std::move(handler)});
}

void HttpServer::SetLogger(httplib::Logger logger) {
  set_logger(logger);
  logger_ = std::move(logger);
}

bool HttpServer::ServeDirectly(ConnectionStream& stream) {
  if (direct_.empty()) return false;
  if (stream.Pending().empty()) stream.Refill();
  httplib::Request req;
  auto taken = ReadPlainPost(stream.Pending(), payload_max_length_, req);
  if (!taken) return false;
  auto route = std::find_if(direct_.begin(), direct_.end(),
                            [&](const DirectRoute& r) { return std::regex_match(req.path, req.matches, r.pattern); });
  if (route == direct_.end()) return false;
  stream.Take(*taken);
  stream.get_remote_ip_and_port(req.remote_addr, req.remote_port);
  stream.get_local_ip_and_port(req.local_addr, req.local_port);

  httplib::Response res;
  route->handler(req, res);
  if (res.status == -1) res.status = 200;
  res.set_header("Content-Length", std::to_string(res.body.size()));
  res.set_header("Keep-Alive", "timeout=" + std::to_string(keep_alive_timeout_sec_) +
                                   ", max=" + std::to_string(keep_alive_max_count_));
  std::string answer = "HTTP/1.1 " + std::to_string(res.status) + " " + Reason(res.status) + "\r\n";
  for (const auto& [name, value] : res.headers) answer += name + ": " + value + "\r\n";
  answer += "\r\n";
  answer += res.body;
  stream.write(answer.data(), answer.size());
  if (logger_) logger_(req, res);
  return true;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
  const timeval readTimeout = TimeVal(read_timeout_sec_, read_timeout_usec_);
  const timeval writeTimeout = TimeVal(write_timeout_sec_, write_timeout_usec_);
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &readTimeout, sizeof readTimeout);
  setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &writeTimeout, sizeof writeTimeout);
  int yes = 1;
  setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

  bool ok = false;
  {
    ConnectionStream stream(sock);
    const auto idle = std::chrono::seconds(keep_alive_timeout_sec_);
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
      ok = stream.Flush() && ok;
      if (!ok || closed) break;
    }
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return ok;
}

}  // namespace backend::http
