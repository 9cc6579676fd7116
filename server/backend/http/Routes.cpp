/*
 * Registers each route twice, as a compiled pattern here and with the server under its method.
 * Knows searches the patterns alone, without the method, so it can tell that a path exists even
 * when the method did not fit.
 */
#include "http/Routes.h"

#include <algorithm>

namespace backend::http {

void Routes::Get(const std::string& pattern, httplib::Server::Handler handler) {
  patterns_.emplace_back(pattern);
  server_.Get(pattern, std::move(handler));
}

void Routes::Post(const std::string& pattern, httplib::Server::Handler handler) {
  patterns_.emplace_back(pattern);
  server_.Post(pattern, std::move(handler));
}

void Routes::PostDirect(const std::string& pattern, httplib::Server::Handler handler) {
  patterns_.emplace_back(pattern);
  server_.PostDirect(pattern, std::move(handler));
}

void Routes::Put(const std::string& pattern, httplib::Server::Handler handler) {
  patterns_.emplace_back(pattern);
  server_.Put(pattern, std::move(handler));
}

bool Routes::Knows(const std::string& path) const {
  // The whole path must match: a pattern for /v1/a does not know /v1/a/b.
  return std::any_of(patterns_.begin(), patterns_.end(),
                     [&](const std::regex& pattern) { return std::regex_match(path, pattern); });
}

}  // namespace backend::http
