#pragma once
// One kept-alive connection as the library's stream. Reads come from one
// buffer filled by plain recv calls; writes are gathered and sent in one
// call by Flush, which also runs before the buffer is filled again. The
// socket is blocking with the server's read and write timeouts set on it,
// so a silent client fails a read instead of holding its thread.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace backend::http {

class ConnectionStream final : public httplib::Stream {
 public:
  explicit ConnectionStream(socket_t sock);

  // The recv that follows waits at most the read timeout.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return !broken_; }
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

  // Once everything received is read: sends what was written, then receives
  // what has arrived (waiting at most the read timeout); recv's result.
  ssize_t Refill();
  // What was received and not read yet, and taking some of it.
  std::string_view Pending() const { return std::string_view(read_).substr(readFrom_); }
  void Take(std::size_t size) { readFrom_ += size; }
  // Sends what was written; false when the client is gone.
  bool Flush();
  // Whether a request begins within `timeout` while `running` stays true.
  bool NextRequestWithin(std::chrono::seconds timeout, const std::function<bool()>& running) const;

 private:
  bool WaitReadable(int ms) const;

  socket_t sock_;
  std::string read_;
  std::size_t readFrom_ = 0;
  std::string written_;
  bool broken_ = false;
  std::string remoteIp_, localIp_;
  int remotePort_ = 0, localPort_ = 0;
};

}  // namespace backend::http
