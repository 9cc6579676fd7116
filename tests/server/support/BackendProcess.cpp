/*
 * Starts the backend binary in two ways: as a server that lives as long as its object, and as a
 * command run to its end with its output collected. Both put the database option first and the
 * caller's arguments last.
 */
#include "support/BackendProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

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

// A named file wins over the environment variable.
std::string LogFile(const std::string& logFile) {
  if (!logFile.empty()) return logFile;
  return std::getenv("BACKEND_TEST_LOG") ? test_support::kOwnStderr : test_support::kDiscardStderr;
}

}  // namespace

BackendProcess::BackendProcess(const std::string& db, std::vector<std::string> extra, const std::string& logFile)
    : ServerProcess(TARMACRUSH_BACKEND_BINARY, ServerArguments(db, std::move(extra)), LogFile(logFile)) {}

CommandResult RunBackendCommand(const std::string& db, std::vector<std::string> args) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const int log = std::getenv("BACKEND_TEST_LOG") ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
  int failed = 0;
  const pid_t pid = test_support::SpawnChild(TARMACRUSH_BACKEND_BINARY, Arguments(db, std::move(args)), out[1], log, failed);
  // While the parent still holds this write end, the read loop below would never meet end of file.
  close(out[1]);
  if (log >= 0) close(log);
  CommandResult result;
  if (pid < 0) {
    close(out[0]);
    return result;
  }
  char buffer[4096];
  // Reads to the end before waiting: a child that filled the pipe would otherwise block while the
  // parent waits for it.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1, as does one that never started.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace backend_test
