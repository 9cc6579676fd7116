#include "http/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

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
      if (!Flush()) return -1;
      read_.resize(kReadChunk);
      readFrom_ = 0;
      ssize_t n = recv(sock_, read_.data(), read_.size(), 0);
      read_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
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

}  // namespace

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
