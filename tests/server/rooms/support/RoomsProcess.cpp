/*
 * Puts the caller's arguments behind a listen address whose port 0 lets the system pick a free
 * port, so servers running side by side do not collide.
 */
#include "support/RoomsProcess.h"

#include <cstdlib>

namespace rooms_test {
namespace {

std::vector<std::string> Arguments(std::vector<std::string> extra) {
  std::vector<std::string> args{"--listen", "127.0.0.1:0"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

}  // namespace

RoomsProcess::RoomsProcess(std::vector<std::string> extra)
    : ServerProcess(TARMACRUSH_ROOMS_BINARY, Arguments(std::move(extra)),
                    std::getenv("ROOMS_TEST_LOG") ? test_support::kOwnStderr : test_support::kDiscardStderr) {}

}  // namespace rooms_test
