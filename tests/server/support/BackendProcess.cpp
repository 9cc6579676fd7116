/*
 * Starts the backend binary in two ways that share Spawn and Arguments. BackendProcess keeps a
 * server running and reads its first output line to learn the port, while RunBackendCommand
 * collects all output and waits for the exit. Stop and Kill both reap the child and set the id to
 * -1, so the destructor does not signal a process that is already gone.
 */
#include "support/BackendProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace backend_test {
namespace {

// Starts the binary with stdout on a pipe and stderr in a log file next
// to nothing (the server's request log is of no use to the tests).
pid_t Spawn(const std::vector<std::string>& args, int& readEnd) {
  // On success the caller owns both results: it must close readEnd and reap the returned process.
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    int quiet = open("/dev/null", O_WRONLY);
    // Setting BACKEND_TEST_LOG leaves the server's standard error on the test's own, which helps
    // when a start fails.
    if (!getenv("BACKEND_TEST_LOG")) dup2(quiet, STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // A binary that cannot be run ends as status 127, which RunBackendCommand returns like any
    // other exit status.
    _exit(127);
  }
  // The child must hold the only write end, or the readers would never see end of file.
  close(fds[1]);
  readEnd = fds[0];
  return pid;
}

std::vector<std::string> Arguments(const std::string& db, std::vector<std::string> args) {
  std::vector<std::string> all{TARMACRUSH_BACKEND_BINARY, "--db", db};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& db, std::vector<std::string> extra) {
  std::vector<std::string> args = Arguments(db, {"--listen", "127.0.0.1:0", "--threads", "32"});
  args.insert(args.end(), extra.begin(), extra.end());
  int out = -1;
  pid_ = Spawn(args, out);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (firstLine_.find('\n') == std::string::npos) {
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    pollfd pfd{out, POLLIN, 0};
    char c = 0;
    // A timeout, a poll error and an early end of output all end here; the message quotes whatever
    // part of the line had arrived.
    if (left <= 0 || poll(&pfd, 1, left) <= 0 || read(out, &c, 1) != 1) {
      close(out);
      Kill();
      throw std::runtime_error("the backend did not start: \"" + firstLine_ + "\"");
    }
    firstLine_.push_back(c);
  }
  close(out);  // the server writes nothing else on standard output
  firstLine_.pop_back();
  port_ = std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1));
}

BackendProcess::~BackendProcess() {
  if (pid_ > 0) Kill();
}

int BackendProcess::Stop() {
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return status;
}

void BackendProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

CommandResult RunBackendCommand(const std::string& db, std::vector<std::string> args) {
  int out = -1;
  pid_t pid = Spawn(Arguments(db, std::move(args)), out);
  CommandResult result;
  char buffer[4096];
  // Reads to end of file before waiting: a child with more output than the pipe holds would block
  // on writing and never exit.
  for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) result.out.append(buffer, n);
  close(out);
  int status = 0;
  waitpid(pid, &status, 0);
  // A normal exit with code 2 gives 2; death by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace backend_test
