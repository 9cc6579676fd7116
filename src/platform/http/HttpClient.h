#pragma once
// The game's HTTP client (libcurl). Requests run on one worker thread, many
// at once; each completion is handed to the main thread through the frame's
// main-thread queue, so game code sees answers only at the input moment of
// a frame and never locks anything.
//
//   auto call = HttpClient::Get(url, [](const HttpResponse& r) { ... });
//   co_await WaitUntil([c = call.get()] { return c->isDone(); });  // in a routine
//
// (The routine's local `call` keeps the request alive; the wait's condition
// holds a plain pointer because g++ 12 may destroy a co_await's temporaries
// twice, which a captured shared_ptr does not survive.)
//
// A failed exchange (no connection, timeout, answer over the size cap, a
// scheme other than http/https) completes with status 0 and `error` set; an
// answer with any status completes with that status and its body. Redirects
// are not followed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpRequest.h"

namespace engine {

// A request in flight, as seen from the main thread.
class HttpCall {
 public:
  bool isDone() const { return done_; }
  // The answer; meaningful once isDone().
  const HttpResponse& response() const { return response_; }

 private:
  friend class HttpClient;
  bool done_ = false;
  HttpResponse response_;
};
using HttpCallPtr = std::shared_ptr<HttpCall>;

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  // Pictures are capped lower than other answers: a leaderboard shows many.
  static constexpr size_t kMaxImageBytes = 512 * 1024;

  static HttpCallPtr Send(HttpRequest request, Completion onDone = {});
  static HttpCallPtr Get(const std::string& url, Completion onDone = {});
  // A URL-encoded form POST (application/x-www-form-urlencoded).
  static HttpCallPtr PostForm(const std::string& url, const HttpFields& fields, Completion onDone = {});
  // A GET for a picture, with the picture size cap.
  static HttpCallPtr GetImage(const std::string& url, Completion onDone = {});

  // Percent-encodes everything but unreserved characters (RFC 3986).
  static std::string UrlEncode(std::string_view text);
  static std::string FormEncode(const HttpFields& fields);

  // With a delay, each answer is handed to the main thread exactly `delay`
  // seconds of engine real time after its request, the frame waiting for a
  // slower answer (up to the queue's longest wait): headless runs stay
  // reproducible. Without one (the default), answers run as they arrive.
  static void SetFixedHandOver(std::optional<double> delay);

  // Starts the worker now, so that libcurl is loaded (on the worker's
  // thread) while the game boots rather than when the first request waits.
  static void StartEarly();

  // Waits up to `graceSeconds` for requests in flight (so a score sent just
  // before quitting still arrives), then abandons the rest and stops the
  // worker. Their completions never run. The next request starts it again.
  static void Shutdown(double graceSeconds);
};

}  // namespace engine
