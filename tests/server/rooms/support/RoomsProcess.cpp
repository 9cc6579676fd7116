/*
 * Forks the server binary and reads its standard output through a pipe up to the first newline,
 * then takes the port from the end of that line. Once the constructor returns, the port is known
 * and tests can connect. Stop reaps the process and sets the id to -1, which tells the destructor
 * that nothing is left to kill.
 */
#include "support/RoomsProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace rooms_test {

RoomsProcess::RoomsProcess(std::vector<std::string> extra) {
  std::vector<std::string> args{TARMACRUSH_ROOMS_BINARY, "--listen", "127.0.0.1:0"};
  args.insert(args.end(), extra.begin(), extra.end());
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    if (!getenv("ROOMS_TEST_LOG")) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  // While the parent held the write end, a server that died early would never show as end of file.
  close(fds[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (firstLine_.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd pfd{fds[0], POLLIN, 0};
    char c = 0;
    // The time left is worked out anew for each byte, so slow output cannot stretch the 20
    // seconds.
    if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0 || read(fds[0], &c, 1) != 1) {
      close(fds[0]);
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
      throw std::runtime_error("the room server did not start: \"" + firstLine_ + "\"");
    }
    firstLine_.push_back(c);
  }
  close(fds[0]);
  firstLine_.pop_back();
  port_ = std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1));
}

RoomsProcess::~RoomsProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int RoomsProcess::Stop() {
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

}  // namespace rooms_test
