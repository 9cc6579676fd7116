#include "support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kStopGrace = std::chrono::seconds(5);
const std::string kListening = "listening on ";

std::string Errno(int error) { return std::strerror(error); }

// The first 64 KiB of a log the server wrote itself.
std::string LogStart(const std::string& path) {
  std::string text(64 * 1024, '\0');
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ssize_t n = fd < 0 ? 0 : read(fd, text.data(), text.size());
  if (fd >= 0) close(fd);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

}  // namespace

pid_t SpawnChild(const std::string& program, std::vector<std::string> args, int stdoutFd, int stderrFd, int& error) {
  // Everything the child needs is made before the fork: between fork and
  // exec a threaded process may only make plain system calls.
  std::string path = program;
  std::vector<char*> argv{path.data()};
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The child reports a failed exec on this pipe; a successful exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = errno;
    return -1;
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child ends with the test process, also when that is killed
    // outright (a crash, a test's time-out) and no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (dup2(stdoutFd, STDOUT_FILENO) >= 0 && (stderrFd < 0 || dup2(stderrFd, STDERR_FILENO) >= 0)) {
      execv(argv[0], argv.data());
    }
    const int failure = errno;
    ssize_t ignored = write(report[1], &failure, sizeof failure);
    (void)ignored;
    _exit(127);
  }
  error = errno;
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    return -1;
  }
  int failure = 0;
  ssize_t n;
  while ((n = read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n == sizeof failure) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    error = failure;
    return -1;
  }
  return pid;
}

ServerProcess::ServerProcess(std::string program, std::vector<std::string> args, std::string stderrFile,
                             LogRoute route)
    : program_(std::move(program)) {
  if (route == LogRoute::Direct) {
    StartWritingOwnLog(std::move(args), std::move(stderrFile));
    return;
  }
  if (stderrFile == kOwnStderr) {
    stderrCopy_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  } else if (stderrFile != kDiscardStderr) {
    stderrCopy_ = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (stderrCopy_ < 0) throw std::runtime_error(program_ + ": cannot write its log " + stderrFile + ": " + Errno(errno));
  }
  // Close-on-exec, so that servers started at the same time by other
  // threads hold no copy of these pipes and their ends are seen.
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) FailToStart("no pipe: " + Errno(errno));
  stdout_ = out[0];
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[1]);
    FailToStart("no pipe: " + Errno(errno));
  }
  stderr_ = err[0];

  int failed = 0;
  pid_ = SpawnChild(program_, std::move(args), out[1], err[1], failed);
  close(out[1]);
  close(err[1]);
  if (pid_ < 0) FailToStart("cannot run it: " + Errno(failed));
  AwaitFirstLine();

  // The server goes on logging; its standard error is drained so that it
  // never blocks on a full pipe.
  drain_ = std::thread([this] {
    char buffer[4096];
    for (ssize_t n; (n = read(stderr_, buffer, sizeof buffer)) > 0;) Forward(buffer, n);
  });
}

void ServerProcess::StartWritingOwnLog(std::vector<std::string> args, std::string logFile) {
  directLog_ = std::move(logFile);
  int log = open(directLog_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) throw std::runtime_error(program_ + ": cannot write its log " + directLog_ + ": " + Errno(errno));
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(log);
    FailToStart("no pipe: " + Errno(errno));
  }
  stdout_ = out[0];
  int failed = 0;
  pid_ = SpawnChild(program_, std::move(args), out[1], log, failed);
  close(out[1]);
  close(log);
  if (pid_ < 0) FailToStart("cannot run it: " + Errno(failed));
  AwaitFirstLine();
}

ServerProcess::~ServerProcess() { Stop(); }

void ServerProcess::AwaitFirstLine() {
  const auto deadline = Clock::now() + kStartTimeout;
  std::string line;
  bool stderrOpen = true;
  while (line.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) FailToStart("no first line within " + std::to_string(kStartTimeout.count()) + " s");
    pollfd fds[2]{{stdout_, POLLIN, 0}, {stderrOpen ? stderr_ : -1, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left)) < 0) {
      if (errno == EINTR) continue;
      FailToStart("poll failed: " + Errno(errno));
    }
    char buffer[4096];
    if (fds[1].revents != 0) {
      ssize_t n = read(stderr_, buffer, sizeof buffer);
      if (n > 0) {
        startupStderr_.append(buffer, n);
        Forward(buffer, n);
      }
      stderrOpen = n > 0;
    }
    if (fds[0].revents != 0) {
      ssize_t n = read(stdout_, buffer, sizeof buffer);
      if (n <= 0) FailToStart("it ended before it printed a first line");
      line.append(buffer, n);
    }
  }
  // Our servers write nothing else on standard output.
  close(stdout_);
  stdout_ = -1;
  firstLine_ = line.substr(0, line.find('\n'));

  const std::string address = firstLine_.rfind(kListening, 0) == 0 ? firstLine_.substr(kListening.size()) : "";
  const auto colon = address.rfind(':');
  const char* digits = address.data() + colon + 1;
  const char* end = address.data() + address.size();
  if (colon == std::string::npos || std::from_chars(digits, end, port_).ptr != end || port_ <= 0) {
    FailToStart("its first line is \"" + firstLine_ + "\", not \"" + kListening + "HOST:PORT\"");
  }
  host_ = address.substr(0, colon);
}

void ServerProcess::FailToStart(const std::string& what) {
  if (pid_ > 0) Reap(SIGKILL);
  // Now that it has ended, the rest of what it said.
  char buffer[4096];
  for (ssize_t n; stderr_ >= 0 && (n = read(stderr_, buffer, sizeof buffer)) > 0;) {
    startupStderr_.append(buffer, n);
    Forward(buffer, n);
  }
  if (!directLog_.empty()) startupStderr_ = LogStart(directLog_);
  CloseAll();
  throw std::runtime_error(program_ + " did not start: " + what +
                           (startupStderr_.empty() ? " (nothing on its standard error)"
                                                   : "; its standard error:\n" + startupStderr_));
}

bool ServerProcess::running() const {
  if (pid_ <= 0) return false;
  siginfo_t info{};
  // WNOWAIT: only a look, the status stays for Stop.
  return waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

int ServerProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + kStopGrace;
    for (pid_t done; (done = waitpid(pid_, &status_, WNOHANG)) == 0 || (done < 0 && errno == EINTR);) {
      if (Clock::now() >= deadline) {
        Reap(SIGKILL);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
  }
  CloseAll();
  return status_;
}

void ServerProcess::Kill() {
  if (pid_ > 0) Reap(SIGKILL);
  CloseAll();
}

void ServerProcess::Reap(int signal) {
  kill(pid_, signal);
  while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

void ServerProcess::Forward(const char* bytes, long size) {
  if (stderrCopy_ < 0) return;
  while (size > 0) {
    ssize_t n = write(stderrCopy_, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    size -= n;
  }
}

// The drain ends with the process: its write end of the pipe is gone.
void ServerProcess::CloseAll() {
  if (drain_.joinable()) drain_.join();
  for (int* fd : {&stdout_, &stderr_, &stderrCopy_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

}  // namespace test_support
