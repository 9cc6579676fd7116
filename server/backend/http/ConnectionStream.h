#pragma once
// One kept-alive connection as the library's stream. Reads come from one
// buffer filled by plain recv calls; writes are gathered and sent in one
// call by Flush, which also runs before the buffer is filled again. The
// socket is blocking, its receive timeout the stop check's short step
// (kStopCheck): a recv waits for the next request itself, with no poll
// before it, and wakes in time to see the server stopping. A silent client
// fails a read once the read timeout has passed, instead of holding its
// thread.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace backend::http {

class ConnectionStream final : public httplib::Stream {
 public:
  // How often a connection waiting for a request checks whether the
  // server is stopping: the socket's receive timeout.
  static constexpr std::chrono::milliseconds kStopCheck{50};

  // `sock` has kStopCheck as its receive timeout.
  ConnectionStream(socket_t sock, std::chrono::microseconds readTimeout);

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
  // Whether a request begins within `timeout` while `running` stays true:
  // sends what was written, then receives its first bytes.
  bool NextRequestWithin(std::chrono::seconds timeout, const std::function<bool()>& running);

 private:
  // recv until bytes arrive, the client closes, `deadline` passes or
  // `running` turns false; recv's result (-1 for the last two).
  ssize_t Receive(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& running);

  socket_t sock_;
  std::chrono::microseconds readTimeout_;
  std::string read_;
  std::size_t readFrom_ = 0;
  std::string written_;
  bool broken_ = false;
  std::string remoteIp_, localIp_;
  int remotePort_ = 0, localPort_ = 0;
};

}  // namespace backend::http
