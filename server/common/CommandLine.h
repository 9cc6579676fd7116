#pragma once
// Reading our servers' command-line values, with the errors they print.
#include <string>

namespace server_common {

// A whole number from `lowest` to `highest`; otherwise invalid_argument
// saying "<option> takes a number from <lowest> to <highest>".
long long ParseNumber(const std::string& text, const std::string& option, long long lowest, long long highest);

struct ListenAddress {
  std::string host;  // without the brackets of an IPv6 literal
  int port = 0;      // 0 picks a free port
};

// "HOST:PORT" as --listen takes it.
ListenAddress ParseListen(const std::string& text);

}  // namespace server_common
