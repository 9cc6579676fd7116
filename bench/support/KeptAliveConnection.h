#pragma once
// One client's kept-alive HTTP/1.1 connection for the submit benchmark.
// Each request goes out in one write, headers and body together, as a
// game's HTTP client sends a small POST, and the answer is read by its
// Content-Length: the figure measures the server, not a client that
// splits its requests or polls before every read. When the server ends
// the connection ("Connection: close", or it is found closed before any
// answer), the next request opens a new one.

#include <string>

namespace bench_support {

struct Answer {
  int status = 0;
  std::string body;
};

class KeptAliveConnection {
 public:
  KeptAliveConnection(std::string host, int port);
  ~KeptAliveConnection();
  KeptAliveConnection(const KeptAliveConnection&) = delete;
  KeptAliveConnection& operator=(const KeptAliveConnection&) = delete;

  // POSTs `body` as JSON to `path` with `headers` (each "Name: value\r\n").
  // Throws std::runtime_error when the server cannot be reached or its
  // answer is not HTTP.
  Answer PostJson(const std::string& path, const std::string& headers, const std::string& body);

 private:
  void Open();
  void Close();
  bool SendAll(const std::string& bytes);
  bool ReadAnswer(Answer& answer, bool& keepOpen);

  std::string host_;
  int port_;
  int socket_ = -1;
  std::string pending_;  // bytes read past the last answer
};

}  // namespace bench_support
