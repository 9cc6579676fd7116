/*
 * Gives the HTTP handlers one shape for answers and one way to fail. A handler reads its input
 * with JsonBody and TextMember, which throw an ApiError on bad input, and replies through
 * SendData. Guarded wraps the handler and turns whatever standard exception escapes it into an
 * error answer, so handlers need no catch blocks of their own for that.
 */
#include "http/Answers.h"

#include <iostream>

#include "storage/Database.h"

namespace backend::http {
namespace {

constexpr int kDeepestNesting = 8;

// Refuses deeply nested text before the parser sees it.
bool NestsTooDeep(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string; brackets inside strings are
      // not counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // Eight open levels pass and the ninth is refused.
      if (++depth > kDeepestNesting) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

}  // namespace

ApiError BadRequest(const std::string& message) { return ApiError(400, "BAD_REQUEST", message); }
ApiError NotAuthorised(const std::string& message) { return ApiError(401, "NOT_AUTHORISED", message); }
ApiError NotFound(const std::string& message) { return ApiError(404, "NOT_FOUND", message); }

void SendData(httplib::Response& res, const nlohmann::json& data, int status) {
  res.status = status;
  // Pairs that begin with a string make the library build an object here, not an array.
  res.set_content(nlohmann::json{{"success", true}, {"data", data}}.dump(), "application/json");
}

void SendError(httplib::Response& res, int status, const std::string& code, const std::string& message) {
  res.status = status;
  nlohmann::json error{{"code", code}, {"message", message}};
  res.set_content(nlohmann::json{{"success", false}, {"error", error}}.dump(), "application/json");
}

httplib::Server::Handler Guarded(httplib::Server::Handler handler) {
  // The wrapper owns the handler, so it lives as long as the registered route.
  return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    try {
      handler(req, res);
    } catch (const ApiError& error) {
      SendError(res, error.status(), error.code(), error.what());
    } catch (const storage::StorageError& error) {
      // The details go to the server's log only; the client gets a fixed text.
      std::cerr << "storage error on " << req.method << " " << req.path << ": " << error.what() << std::endl;
      SendError(res, 503, "STORAGE_ERROR", "the database could not be reached; nothing was stored");
    } catch (const std::exception& error) {
      std::cerr << "internal error on " << req.method << " " << req.path << ": " << error.what() << std::endl;
      SendError(res, 500, "INTERNAL_ERROR", "internal error");
    }
  };
}

nlohmann::json JsonBody(const httplib::Request& req) {
  // The cheap checks come first, so the parser only meets text of limited size and depth.
  if (req.body.size() > kJsonBodyCap) throw ApiError(413, "PAYLOAD_TOO_LARGE", "the body is larger than 16 KiB");
  if (NestsTooDeep(req.body)) throw BadRequest("the body nests too deep");
  // With exceptions turned off, a syntax error gives a discarded value, which becomes a 400 below.
  // An empty body ends there too.
  auto body = nlohmann::json::parse(req.body, nullptr, false);
  if (body.is_discarded()) throw BadRequest("the body is not JSON");
  if (!body.is_object()) throw BadRequest("the body is not a JSON object");
  return body;
}

std::string TextMember(const nlohmann::json& body, const char* name) {
  auto found = body.find(name);
  // A missing member and one of another type get the same answer; empty text is accepted, so
  // callers must check for it themselves.
  if (found == body.end() || !found->is_string()) throw BadRequest(std::string("\"") + name + "\" must be text");
  return found->get<std::string>();
}

}  // namespace backend::http
