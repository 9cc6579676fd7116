/*
 * Turns option text into range-checked numbers and a host with a port, throwing
 * std::invalid_argument for text it cannot accept.
 */
#include "common/CommandLine.h"

#include <stdexcept>

namespace server_common {

long long ParseNumber(const std::string& text, const std::string& option, long long lowest, long long highest) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be used up: "12x" parses as 12 but stops after 2 of 3 characters, so it is
  // refused.
  if (used == 0 || used != text.size() || value < lowest || value > highest) {
    throw std::invalid_argument(option + " takes a number from " + std::to_string(lowest) + " to " +
                                std::to_string(highest));
  }
  return value;
}

ListenAddress ParseListen(const std::string& text) {
  // Splitting at the last colon keeps IPv6 whole: "[::1]:80" gives "[::1]", then "::1", and port
  // 80.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) throw std::invalid_argument("--listen takes HOST:PORT");
  ListenAddress address;
  address.host = text.substr(0, colon);
  if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']') {
    address.host = address.host.substr(1, address.host.size() - 2);
  }
  address.port = static_cast<int>(ParseNumber(text.substr(colon + 1), "the port of --listen", 0, 65535));
  return address;
}

}  // namespace server_common
