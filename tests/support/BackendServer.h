#pragma once
// Our backend server (tarmacrush-backend) started for a test on a free
// loopback port, with its database in a folder of the test's. It is stopped
// by its process id when the object goes, also when the test fails.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

class BackendServer {
 public:
  // `localCountry`: the country the look-up answers for loopback callers.
  explicit BackendServer(const std::string& databaseFile, const std::string& localCountry = "DE") {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(TARMACRUSH_BACKEND, TARMACRUSH_BACKEND, "--listen", "127.0.0.1:0", "--db", databaseFile.c_str(),
            "--local-country", localCountry.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    stdout_ = out[0];
    const std::string line = FirstLine();
    const std::string prefix = "listening on ";
    if (line.rfind(prefix, 0) != 0) {
      Stop();
      throw std::runtime_error("the backend did not start: '" + line + "'");
    }
    url_ = "http://" + line.substr(prefix.size());
  }
  ~BackendServer() { Stop(); }
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  const std::string& url() const { return url_; }
  bool running() const { return pid_ > 0; }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (stdout_ >= 0) close(stdout_);
    stdout_ = -1;
  }

 private:
  std::string FirstLine() {
    std::string line;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
      pollfd p{stdout_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      if (read(stdout_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return line;
  }

  pid_t pid_ = -1;
  int stdout_ = -1;
  std::string url_;
};
