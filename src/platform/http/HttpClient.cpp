/*
 * Builds HTTP requests, passes them to the worker and brings each answer back through
 * MainThreadQueue. Send does the shared work and returns an HttpCall to poll; Get, PostForm and
 * GetImage only fill in a request for it. The HttpCall is written only inside the queued closure,
 * so readers on the main thread need no lock.
 */
#include "platform/http/HttpClient.h"

#include <cctype>

#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpWorker.h"
#include "platform/state/ProcessState.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
std::optional<double> fixedHandOver;  // main thread only
const StaticValues statics{fixedHandOver};
}  // namespace

void HttpClient::SetFixedHandOver(std::optional<double> delay) { fixedHandOver = delay; }

HttpCallPtr HttpClient::Send(HttpRequest request, Completion onDone) {
  auto call = std::make_shared<HttpCall>();
  std::optional<MainThreadQueue::Ticket> ticket;
  // The hand-over time is booked at sending, not when the answer arrives: with a delay of 0.25, a
  // request sent at 12.0 is due at 12.25.
  if (fixedHandOver) ticket = MainThreadQueue::Expect(Time::unscaledTime() + *fixedHandOver);
  http_detail::Start(std::move(request), [call, ticket, onDone = std::move(onDone)](HttpResponse response) mutable {
    auto complete = [call, onDone = std::move(onDone), response = std::move(response)] {
      call->response_ = response;
      // Set before the callback, which therefore sees isDone() as true. The captured call keeps
      // the HttpCall alive if the caller dropped the pointer.
      call->done_ = true;
      if (onDone) onDone(call->response_);
    };
    if (ticket) {
      MainThreadQueue::Fulfil(*ticket, std::move(complete));
    } else {
      MainThreadQueue::Post(std::move(complete));
    }
  });
  return call;
}

HttpCallPtr HttpClient::Get(const std::string& url, Completion onDone) {
  HttpRequest request;
  request.url = url;
  return Send(std::move(request), std::move(onDone));
}

HttpCallPtr HttpClient::PostForm(const std::string& url, const HttpFields& fields, Completion onDone) {
  HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  request.body = FormEncode(fields);
  return Send(std::move(request), std::move(onDone));
}

HttpCallPtr HttpClient::GetImage(const std::string& url, Completion onDone) {
  HttpRequest request;
  request.url = url;
  request.maxAnswerBytes = kMaxImageBytes;
  return Send(std::move(request), std::move(onDone));
}

std::string HttpClient::UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A negative char would break isalnum and the table index; as unsigned, byte 0xC3 splits into
    // 12 and 3 and becomes %C3.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string HttpClient::FormEncode(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least an equals sign, so out is empty only before the first one. Fields a
    // with value 1 2 and b with value x give a=1%202&b=x.
    if (!out.empty()) out += '&';
    out += UrlEncode(name) + '=' + UrlEncode(value);
  }
  return out;
}

void HttpClient::StartEarly() { http_detail::StartWorker(); }

void HttpClient::Shutdown(double graceSeconds) { http_detail::Stop(graceSeconds); }

}  // namespace engine
