#pragma once
// How the backend answers: every /v1 answer is {"success": true, "data"}
// or {"success": false, "error": {"code", "message"}}. Handlers throw
// ApiError for a refusal; Guarded() turns it, and any other failure, into
// the right answer.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace backend::http {

constexpr std::size_t kJsonBodyCap = 16 * 1024;

class ApiError : public std::runtime_error {
 public:
  ApiError(int status, std::string code, const std::string& message)
      : std::runtime_error(message), status_(status), code_(std::move(code)) {}
  int status() const { return status_; }
  const std::string& code() const { return code_; }

 private:
  int status_;
  std::string code_;
};

ApiError BadRequest(const std::string& message);
ApiError NotAuthorised(const std::string& message);
ApiError NotFound(const std::string& message);

void SendData(httplib::Response& res, const nlohmann::json& data, int status = 200);
void SendError(httplib::Response& res, int status, const std::string& code, const std::string& message);

// Wraps a JSON handler: refusals, storage failures and anything else
// become error answers; nothing escapes to the HTTP library.
httplib::Server::Handler Guarded(httplib::Server::Handler handler);

// The request's body as a JSON object: capped, nested at most a few
// levels deep, else BAD_REQUEST or PAYLOAD_TOO_LARGE.
nlohmann::json JsonBody(const httplib::Request& req);

// A text member of `body`, or BAD_REQUEST naming it.
std::string TextMember(const nlohmann::json& body, const char* name);

}  // namespace backend::http
