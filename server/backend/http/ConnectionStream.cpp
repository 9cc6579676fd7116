/*
 * Carries the bytes of one connection through two buffers, so that socket calls are few. Writes
 * pile up in written_ until Flush sends them; reads drain read_ from readFrom_ on, and an empty
 * buffer leads to Receive, which flushes first and then waits in recv. Refill and
 * NextRequestWithin differ only in their deadline and in what may end the wait early. Once a send
 * fails, broken_ stays set and later writes, flushes and receives fail too.
 */
#include "http/ConnectionStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace backend::http {
namespace {

constexpr std::size_t kReadChunk = 16 * 1024;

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

}  // namespace

ConnectionStream::ConnectionStream(socket_t sock, std::chrono::microseconds readTimeout)
    : sock_(sock), readTimeout_(readTimeout) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  // If the call fails, the address stays empty and the port 0.
  if (getpeername(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, remoteIp_, remotePort_);
  size = sizeof address;
  if (getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size) == 0) AddressOf(address, localIp_, localPort_);
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (readFrom_ == read_.size()) {
    ssize_t n = Refill();
    if (n <= 0) return n;
  }
  // May hand over fewer bytes than asked for: with 10 left in the buffer and size 100, it returns
  // 10 without another recv.
  std::size_t taken = std::min(size, read_.size() - readFrom_);
  std::memcpy(ptr, read_.data() + readFrom_, taken);
  readFrom_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (broken_) return -1;
  written_.append(ptr, size);
  return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = remoteIp_;
  port = remotePort_;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  ip = localIp_;
  port = localPort_;
}

ssize_t ConnectionStream::Refill() {
  static const std::function<bool()> always = [] { return true; };
  return Receive(std::chrono::steady_clock::now() + readTimeout_, always);
}

ssize_t ConnectionStream::Receive(std::chrono::steady_clock::time_point deadline,
                                  const std::function<bool()>& running) {
  // The client may be waiting for this answer before it sends more, so waiting first could stall
  // both sides.
  if (!Flush()) return -1;
  // This overwrites the buffer, so callers come here only once it holds nothing unread.
  read_.resize(kReadChunk);
  readFrom_ = 0;
  ssize_t n = -1;
  for (;;) {
    n = recv(sock_, read_.data(), read_.size(), 0);
    if (n >= 0) break;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) break;                  // the connection failed
    // Reached each time recv's own timeout expires, so the wait can overrun the deadline by about
    // one such step.
    if (std::chrono::steady_clock::now() >= deadline || !running()) break;  // waited long enough
  }
  // After a close or a failure the buffer is left empty, so Pending never shows stale bytes.
  read_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return n;
}

bool ConnectionStream::Flush() {
  for (std::size_t sent = 0; sent < written_.size() && !broken_;) {
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
    // process. A send timeout also counts as broken, since part of an answer may already be out.
    ssize_t n = send(sock_, written_.data() + sent, written_.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) broken_ = true;
    else sent += static_cast<std::size_t>(n);
  }
  written_.clear();
  return !broken_;
}

bool ConnectionStream::NextRequestWithin(std::chrono::seconds timeout, const std::function<bool()>& running) {
  // Bytes of the next request may have arrived together with the last one; waiting for more could
  // then time out with a request in hand.
  if (readFrom_ < read_.size()) return true;
  return Receive(std::chrono::steady_clock::now() + timeout, running) > 0;
}

}  // namespace backend::http
