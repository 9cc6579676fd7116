#pragma once
// Our backend server (tarmacrush-backend) started for a test on a free
// loopback port, with its database in a folder of the test's. It is stopped
// by its process id when the object goes, also when the test fails. Its log
// goes to the test's own standard error.
#include <string>

#include "support/ServerProcess.h"

class BackendServer : public test_support::ServerProcess {
 public:
  // `localCountry`: the country the look-up answers for loopback callers.
  explicit BackendServer(const std::string& databaseFile, const std::string& localCountry = "DE")
      : ServerProcess(TARMACRUSH_BACKEND,
                      {"--listen", "127.0.0.1:0", "--db", databaseFile, "--local-country", localCountry},
                      test_support::kOwnStderr),
        url_("http://" + host() + ":" + std::to_string(port())) {}

  const std::string& url() const { return url_; }

 private:
  std::string url_;
};
