#pragma once
// A real tarmacrush-backend process on a free loopback port, for tests.
// It is stopped by its process id when the object goes, even when the
// test failed.

#include <sys/types.h>

#include <string>
#include <vector>

namespace backend_test {

class BackendProcess {
 public:
  // Starts the server with `--listen 127.0.0.1:0 --db DB` and `extra`
  // arguments, and waits for its "listening on" line.
  BackendProcess(const std::string& db, std::vector<std::string> extra = {});
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::string& firstLine() const { return firstLine_; }

  // SIGTERM, then waits; returns the exit status.
  int Stop();
  // SIGKILL: the process gets no chance to tidy up.
  void Kill();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string firstLine_;
};

// Runs the server binary with `args` to its end; returns its exit status
// and what it printed on standard output.
struct CommandResult {
  int status = -1;
  std::string out;
};
CommandResult RunBackendCommand(const std::string& db, std::vector<std::string> args);

}  // namespace backend_test
