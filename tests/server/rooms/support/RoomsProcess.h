#pragma once
// A real tarmacrush-rooms process on a free loopback port, for tests. It
// is stopped by its process id when the object goes, even when the test
// failed.

#include <sys/types.h>

#include <string>
#include <vector>

namespace rooms_test {

class RoomsProcess {
 public:
  // Starts the server with `--listen 127.0.0.1:0` and `extra` arguments and
  // waits for its "listening on" line.
  explicit RoomsProcess(std::vector<std::string> extra = {});
  ~RoomsProcess();
  RoomsProcess(const RoomsProcess&) = delete;
  RoomsProcess& operator=(const RoomsProcess&) = delete;

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  const std::string& firstLine() const { return firstLine_; }

  // SIGTERM, then waits; returns the exit status as waitpid gives it.
  int Stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string firstLine_;
};

}  // namespace rooms_test
