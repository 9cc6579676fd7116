#pragma once
// One HTTP exchange as the game sees it: what is sent and what came back.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;        // http:// or https:// only
  HttpFields headers;     // sent as given; never written to the log
  std::string body;
  double timeoutSeconds = 10;   // the whole exchange, connecting included
  size_t maxAnswerBytes = 1 << 20;  // a longer answer is cut off and fails
};

struct HttpResponse {
  long status = 0;        // 0 when no answer came
  std::string body;
  std::string contentType;
  std::string error;      // why the exchange failed; empty when an answer came

  // True when there is no network error (the status may still be any).
  bool answered() const { return error.empty() && status != 0; }
  // An answer with a 2xx status.
  bool succeeded() const { return answered() && status >= 200 && status < 300; }
};

}  // namespace engine
