#include "platform/http/HttpWorker.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/CurlLibrary.h"

namespace engine::http_detail {

namespace {

// libcurl's texts say how long a failure took ("after 3 ms"); those figures
// differ from run to run, and equal runs must log equal lines.
std::string WithoutTimings(const std::string& text) {
  // "Operation timed out after 1001 milliseconds with 0 bytes received" becomes "Operation timed
  // out".
  static const std::regex timing(" after [0-9]+ (ms|milliseconds)| with [0-9]+ (out of [0-9]+ )?bytes received");
  return std::regex_replace(text, timing, "");
}

struct Exchange {
  HttpRequest request;
  Finished finished;
  HttpResponse response;
  const CurlLibrary* curl = nullptr;  // set with `headers`
  curl_slist* headers = nullptr;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Exchange() {
    if (headers) curl->slist_free_all(headers);
  }
};

size_t KeepBody(char* data, size_t, size_t size, void* user) {
  auto& x = *static_cast<Exchange*>(user);
  // With a cap of 524288 and 520000 bytes held, a block of 5000 is refused whole, as the sum is
  // 525000.
  if (x.response.body.size() + size > x.request.maxAnswerBytes) {
    x.overCap = true;
    return 0;  // makes libcurl end the exchange with a write error
  }
  x.response.body.append(data, size);
  return size;
}

// libcurl is loaded and its multi handle made on the worker's own thread,
// so the thread that sends waits for neither.
class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  // At process exit: exchanges still running are dropped.
  ~Worker() {
    if (thread_.joinable()) Finish(0);
  }

  void Add(std::unique_ptr<Exchange> x) {
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(x));
      ++running_;
    }
    WakeUp();
  }

  // Waits for running exchanges up to the grace time, then ends the thread.
  void Finish(double graceSeconds) {
    {
      std::unique_lock lock(mutex_);
      idle_.wait_for(lock, std::chrono::duration<double>(graceSeconds), [this] { return running_ == 0; });
      stopping_ = true;
    }
    WakeUp();
    thread_.join();
  }

 private:
  // A worker still loading libcurl, or without it, waits on `wake_`; one
  // with its multi handle waits in libcurl's poll.
  void WakeUp() {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    {
      std::lock_guard lock(mutex_);
      curl = curl_;
      multi = multi_;
    }
    if (multi) {
      curl->multi_wakeup(multi);
    } else {
      wake_.notify_all();
    }
  }

  void Run() {
    std::string error;
    const CurlLibrary* curl = LoadCurl(error);
    CURLM* multi = curl ? curl->multi_init() : nullptr;
    if (!multi) {
      FailEverything(error.empty() ? "could not start the HTTP client" : error);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      curl_ = curl;
      multi_ = multi;
    }
    Loop();
    curl->multi_cleanup(multi);
  }

  // Without libcurl every exchange ends at once with the reason.
  void FailEverything(const std::string& why) {
    for (;;) {
      std::vector<std::unique_ptr<Exchange>> fresh;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !incoming_.empty(); });
        if (stopping_) return;
        fresh.swap(incoming_);
      }
      for (auto& x : fresh) {
        x->response.error = why;
        Done(std::move(x));
      }
    }
  }

  void Loop() {
    const CurlLibrary& curl = *curl_;
    std::map<CURL*, std::unique_ptr<Exchange>> active;
    for (;;) {
      std::vector<std::unique_ptr<Exchange>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        fresh.swap(incoming_);
      }
      for (auto& x : fresh) {
        if (CURL* easy = Prepare(curl, *x)) {
          curl.multi_add_handle(multi_, easy);
          active.emplace(easy, std::move(x));
        } else {
          x->response.error = "could not start the request";
          Done(std::move(x));
        }
      }
      int stillRunning = 0;
      curl.multi_perform(multi_, &stillRunning);
      int left = 0;
      while (CURLMsg* msg = curl.multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        auto it = active.find(easy);
        std::unique_ptr<Exchange> x = std::move(it->second);
        active.erase(it);
        Conclude(curl, *x, easy, msg->data.result);
        curl.multi_remove_handle(multi_, easy);
        curl.easy_cleanup(easy);
        Done(std::move(x));
      }
      curl.multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, x] : active) {
      curl.multi_remove_handle(multi_, easy);
      curl.easy_cleanup(easy);
    }
  }

  static CURL* Prepare(const CurlLibrary& curl, Exchange& x) {
    CURL* easy = curl.easy_init();
    if (!easy) return nullptr;
    x.curl = &curl;
    const HttpRequest& r = x.request;
    curl.easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, x.errorText);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &x);
    // A declared length over the cap fails before any of the body arrives.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxAnswerBytes));
    if (r.method == "GET") {
      curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
      curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    }
    // libcurl would otherwise add "Expect: 100-continue" to larger bodies.
    x.headers = curl.slist_append(x.headers, "Expect:");
    for (const auto& [name, value] : r.headers) {
      x.headers = curl.slist_append(x.headers, (name + ": " + value).c_str());
    }
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, x.headers);
    return easy;
  }

  static void Conclude(const CurlLibrary& curl, Exchange& x, CURL* easy, CURLcode result) {
    HttpResponse& out = x.response;
    if (result != CURLE_OK) {
      out.status = 0;
      out.body.clear();
      if (x.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        out.error = "the answer is larger than " + std::to_string(x.request.maxAnswerBytes) + " bytes";
      } else {
        out.error = WithoutTimings(x.errorText[0] ? x.errorText : curl.easy_strerror(result));
      }
      return;
    }
    long status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = status;
    char* type = nullptr;
    if (curl.easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) out.contentType = type;
  }

  void Done(std::unique_ptr<Exchange> x) {
    // Called before the count drops, so when Finish sees zero every callback has returned, and
    // outside the lock, so a slow one does not block Add.
    x->finished(std::move(x->response));
    std::lock_guard lock(mutex_);
    --running_;
    idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::condition_variable wake_;
  const CurlLibrary* curl_ = nullptr;  // with multi_, once libcurl is loaded
  CURLM* multi_ = nullptr;
  std::vector<std::unique_ptr<Exchange>> incoming_;
  size_t running_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

// Only the main thread starts and stops the worker.
std::unique_ptr<Worker>& Current() {
  static std::unique_ptr<Worker> worker;
  return worker;
}

}  // namespace

void StartWorker() {
  auto& worker = Current();
  if (!worker) worker = std::make_unique<Worker>();
}

void Start(HttpRequest request, Finished finished) {
  StartWorker();
  auto x = std::make_unique<Exchange>();
  x->request = std::move(request);
  x->finished = std::move(finished);
  Current()->Add(std::move(x));
}

void Stop(double graceSeconds) {
  auto& worker = Current();
  if (!worker) return;
  worker->Finish(graceSeconds);
  // Leaves the pointer null, which makes the next Start build a new worker.
  worker.reset();
}

}  // namespace engine::http_detail
