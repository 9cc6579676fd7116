/*
 * Sends a POST over a blocking IPv4 socket and parses the reply by hand. PostJson builds the whole
 * request, opens the socket if none is held, and passes through SendAll and then ReadAnswer. A
 * negative socket_ means not connected, and Close restores that state, so it can be called
 * repeatedly. The socket and the pending_ buffer are shared without a lock, so one object serves
 * one thread at a time.
 */
#include "support/KeptAliveConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bench_support {
namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The value of header `name` in `lower`, an answer's head in lower case,
// or empty.
std::string HeaderValue(const std::string& lower, const std::string& name) {
  std::size_t at = lower.find("\r\n" + name + ":");
  if (at == std::string::npos) return "";
  // The 3 skips the leading CRLF and the colon around the name.
  std::size_t start = lower.find_first_not_of(' ', at + name.size() + 3);
  // The head is cut before its blank line, so its last header has no CRLF after it. The search
  // then gives npos, and substr clamps the length to the end of the text.
  std::size_t end = lower.find("\r\n", start);
  return lower.substr(start, end - start);
}

}  // namespace

KeptAliveConnection::KeptAliveConnection(std::string host, int port) : host_(std::move(host)), port_(port) {}

KeptAliveConnection::~KeptAliveConnection() { Close(); }

void KeptAliveConnection::Open() {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port_));
  if (socket_ < 0 || inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1 ||
      connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // The error text is taken before Close, since close() may overwrite errno.
    std::string what = std::strerror(errno);
    Close();
    throw std::runtime_error("cannot connect to " + host_ + ":" + std::to_string(port_) + ": " + what);
  }
  int yes = 1;
  // Without Nagle's delay, a small request leaves at once instead of waiting for earlier data to
  // be acknowledged.
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

void KeptAliveConnection::Close() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
  // Bytes left from the old connection must not be read as the start of an answer on the next one.
  pending_.clear();
}

bool KeptAliveConnection::SendAll(const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed peer
    // show as an error return instead of a SIGPIPE that would end the process.
    ssize_t n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// False when the connection ended before any byte of an answer.
bool KeptAliveConnection::ReadAnswer(Answer& answer, bool& keepOpen) {
  std::string& data = pending_;
  char buffer[16384];
  auto readMore = [&] {
    ssize_t n = recv(socket_, buffer, sizeof buffer, 0);
    if (n > 0) data.append(buffer, static_cast<std::size_t>(n));
    return n > 0;
  };
  std::size_t headEnd;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (!readMore()) {
      if (data.empty()) return false;
      throw std::runtime_error("the server ended the connection inside an answer");
    }
  }
  std::string head = data.substr(0, headEnd);
  if (head.compare(0, 5, "HTTP/") != 0 || head.size() < 12) throw std::runtime_error("not an HTTP answer: " + head);
  // In "HTTP/1.1 200 OK" the status code is the three characters from index 9, which is why the
  // head must have at least 12.
  answer.status = std::stoi(head.substr(9, 3));
  const std::string lower = Lower(head);
  std::string lengthText = HeaderValue(lower, "content-length");
  std::size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
  keepOpen = HeaderValue(lower, "connection") != "close";
  // For "HTTP/1.1 200 OK" with the single header "Content-Length: 2", headEnd is 34, the body
  // starts at 38 and the answer is complete at 40 bytes.
  while (data.size() < headEnd + 4 + length) {
    if (!readMore()) throw std::runtime_error("the server ended the connection inside an answer");
  }
  answer.body = data.substr(headEnd + 4, length);
  data.erase(0, headEnd + 4 + length);
  return true;
}

Answer KeptAliveConnection::PostJson(const std::string& path, const std::string& headers, const std::string& body) {
  std::string request = "POST " + path + " HTTP/1.1\r\nHost: " + host_ + ":" + std::to_string(port_) + "\r\n" +
                        headers + "Content-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body;
  // A kept connection the server has since closed shows as a failed send
  // or an end before any answer: the request is sent again on a new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Only a reused connection earns a second attempt. Its failure closes the socket, so the next
    // pass opens a fresh one, and a failure there ends the loop.
    bool fresh = socket_ < 0;
    if (fresh) Open();
    Answer answer;
    bool keepOpen = true;
    if (SendAll(request) && ReadAnswer(answer, keepOpen)) {
      if (!keepOpen) Close();
      return answer;
    }
    Close();
    if (fresh) break;
  }
  throw std::runtime_error("the server closed the connection without answering");
}

}  // namespace bench_support
