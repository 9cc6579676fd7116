#pragma once
// One of our servers (or any program that prints "listening on HOST:PORT"
// as its first line of standard output) run as a child process for a test
// or a benchmark. It is stopped by its process id when the object goes,
// also when the test fails or throws.

#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

namespace test_support {

// Where the server's standard error goes, besides a file (created or emptied).
inline constexpr const char* kDiscardStderr = "/dev/null";
inline constexpr const char* kOwnStderr = "";  // the calling process's own

// Starts `program` with `args`, its standard output on `stdoutFd` and its
// standard error on `stderrFd` (-1: the caller's own). Returns its process
// id, or -1 with `error` set when it could not be run. The child is killed
// when the thread that started it ends, so start it from the thread that
// keeps it (the test's own).
pid_t SpawnChild(const std::string& program, std::vector<std::string> args, int stdoutFd, int stderrFd, int& error);

// How the server's standard error reaches its file: copied there by a
// thread of ours as it comes, or written there by the server itself, as a
// server started by hand writes its log. A direct log costs the server no
// wake of another process per line, which a benchmark should not measure.
enum class LogRoute { Copied, Direct };

class ServerProcess {
 public:
  // Starts `program` with `args` (see SpawnChild) and waits up to 30 s for
  // its first line. Its standard error goes to `stderrFile` by `route`
  // (Direct needs a file's path). Throws std::runtime_error naming the
  // program, what went wrong and what it wrote on standard error, having
  // stopped it, when it cannot be started, ends early, stays silent or
  // prints another first line.
  ServerProcess(std::string program, std::vector<std::string> args, std::string stderrFile = kDiscardStderr,
                LogRoute route = LogRoute::Copied);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& host() const { return host_; }
  int port() const { return port_; }
  const std::string& firstLine() const { return firstLine_; }
  // False once the process has ended, whatever ended it.
  bool running() const;

  // SIGTERM, then SIGKILL if it has not ended within 5 s; returns the
  // status as waitpid gives it (also when called again).
  int Stop();
  // SIGKILL at once: the server gets no chance to tidy up.
  void Kill();

 private:
  void StartWritingOwnLog(std::vector<std::string> args, std::string logFile);
  void AwaitFirstLine();
  [[noreturn]] void FailToStart(const std::string& what);
  void Reap(int signal);
  void Forward(const char* bytes, long size);
  void CloseAll();

  std::string program_;
  pid_t pid_ = -1;
  int status_ = 0;
  int stdout_ = -1;
  int stderr_ = -1;
  int stderrCopy_ = -1;  // where the drain writes; -1 discards
  std::string startupStderr_;
  std::string directLog_;  // the file the server writes itself, if any
  std::thread drain_;
  std::string firstLine_;
  std::string host_;
  int port_ = 0;
};

}  // namespace test_support
