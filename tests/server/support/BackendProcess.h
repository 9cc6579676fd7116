#pragma once
// A real tarmacrush-backend process on a free loopback port, for tests.
// It is stopped by its process id when the object goes, even when the
// test failed.

#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace backend_test {

class BackendProcess : public test_support::ServerProcess {
 public:
  // Starts the server with `--listen 127.0.0.1:0 --db DB` and `extra`
  // arguments, and waits for its "listening on" line. Its log (standard
  // error) goes to `logFile`, or nowhere (with BACKEND_TEST_LOG set, to the
  // test's own standard error).
  BackendProcess(const std::string& db, std::vector<std::string> extra = {}, const std::string& logFile = "");

  std::string url() const { return "http://" + host() + ":" + std::to_string(port()); }
};

// Runs the server binary with `args` to its end; returns its exit status
// and what it printed on standard output.
struct CommandResult {
  int status = -1;
  std::string out;
};
CommandResult RunBackendCommand(const std::string& db, std::vector<std::string> args);

}  // namespace backend_test
