#pragma once
// A real tarmacrush-rooms process on a free loopback port, for tests. It
// is stopped by its process id when the object goes, even when the test
// failed.

#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace rooms_test {

class RoomsProcess : public test_support::ServerProcess {
 public:
  // Starts the server with `--listen 127.0.0.1:0` and `extra` arguments and
  // waits for its "listening on" line. Its log goes nowhere, or with
  // ROOMS_TEST_LOG set to the test's own standard error.
  explicit RoomsProcess(std::vector<std::string> extra = {});
};

}  // namespace rooms_test
