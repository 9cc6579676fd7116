#include "support/BackendProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace backend_test {
namespace {

std::vector<std::string> Arguments(const std::string& db, std::vector<std::string> args) {
  std::vector<std::string> all{"--db", db};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

std::vector<std::string> ServerArguments(const std::string& db, std::vector<std::string> extra) {
  std::vector<std::string> args = Arguments(db, {"--listen", "127.0.0.1:0", "--threads", "32"});
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

std::string LogFile(const std::string& logFile) {
  if (!logFile.empty()) return logFile;
  return std::getenv("BACKEND_TEST_LOG") ? test_support::kOwnStderr : test_support::kDiscardStderr;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& db, std::vector<std::string> extra, const std::string& logFile)
    : ServerProcess(TARMACRUSH_BACKEND_BINARY, ServerArguments(db, std::move(extra)), LogFile(logFile)) {}

CommandResult RunBackendCommand(const std::string& db, std::vector<std::string> args) {
  std::vector<std::string> all = Arguments(db, std::move(args));
  std::string program = TARMACRUSH_BACKEND_BINARY;
  std::vector<char*> argv{program.data()};
  for (auto& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (!std::getenv("BACKEND_TEST_LOG")) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  CommandResult result;
  if (failed != 0) {
    close(out[0]);
    return result;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace backend_test
