/*
 * Drives the HTTP client against a real server inside the test process, so that requests cross an
 * actual socket. The fixture registers the routes, starts the server on its own thread and, at the
 * end, shuts the client down before the server. Requests run in the background, but their
 * completions are handed over only while a frame is stepped, so a test sends a call, steps frames
 * through Await and then reads the response. The route handlers run on server threads, and the one
 * value they share with the tests is an atomic counter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/EngineFixture.h"
#include "platform/http/HttpClient.h"
#include "platform/http/LoopbackServer.h"
#include "platform/loop/Engine.h"

using namespace engine;

namespace {

class HttpClientTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The routes are all in place before Start, so the serving thread does not read the table
    // while it is being filled.
    auto& r = server.routes();
    r.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"ok\":true}", "application/json");
    });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such thing", "text/plain");
    });
    r.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      std::string echo = req.get_header_value("Content-Type") + "\n";
      // params is a multimap ordered by key, so the echo lists the fields alphabetically and not
      // in the order they were sent.
      for (const auto& [k, v] : req.params) echo += k + "=" + v + "\n";
      res.set_content(echo, "text/plain");
    });
    r.Post("/json", [](const httplib::Request& req, httplib::Response& res) {
      res.status = 201;
      res.set_content(req.get_header_value("Authorization") + "|" + req.body, "text/plain");
    });
    r.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Far longer than the 0.2 s timeout used below, so that call gives up well before the answer
      // is ready.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "application/octet-stream");
    });
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // A chunked answer declares no length, so the client can notice that 4 x 1024 bytes exceed a
      // cap only by counting what arrives. The /big route declares its 4096 bytes up front.
      res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
        const std::string part(1024, 'y');
        for (int i = 0; i < 4; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    r.Post("/count", [this](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Counted after the wait, so the number tells how many requests were carried through, not
      // how many merely arrived.
      ++counted;
      res.set_content("stored", "text/plain");
    });
    server.Start();
  }
  void TearDown() override {
    // The client goes first and drops what is still in flight, so no call is left waiting on a
    // server that is stopping.
    HttpClient::Shutdown(0);
    // Stop joins the serving thread before the fixture's members are destroyed, since a handler
    // uses counted through this.
    server.Stop();
    EngineTest::TearDown();
  }

  // Steps frames until the call is done, up to a few seconds of wall time.
  static void Await(const HttpCallPtr& call) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!call->isDone() && std::chrono::steady_clock::now() < limit) {
      // Completions are delivered inside a frame, so sleeping alone would never finish the call.
      Engine::Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(call->isDone()) << "no answer";
  }

  LoopbackServer server;
  std::atomic<int> counted{0};
};

TEST_F(HttpClientTest, GetHandsTheAnswerToTheMainThreadInAFrame) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  int completions = 0;
  auto call = HttpClient::Get(server.url("/hello"), [&](const HttpResponse& r) {
    ranOn = std::this_thread::get_id();
    ++completions;
    EXPECT_EQ(r.status, 200);
  });
  // Holds however quickly the server replies, because no frame has run since the request was sent.
  EXPECT_FALSE(call->isDone());
  Await(call);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(call->response().succeeded());
  EXPECT_EQ(call->response().body, "{\"ok\":true}");
  EXPECT_EQ(call->response().contentType, "application/json");
}

TEST_F(HttpClientTest, ErrorStatusesComeWithTheirBody) {
  auto call = HttpClient::Get(server.url("/missing"));
  Await(call);
  const HttpResponse& r = call->response();
  // A 404 counts as answered but not as succeeded, and error stays empty because the transfer
  // itself worked.
  EXPECT_TRUE(r.answered());
  EXPECT_FALSE(r.succeeded());
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "no such thing");
  EXPECT_TRUE(r.error.empty());
}

TEST_F(HttpClientTest, FormPostEncodesEveryField) {
  // The promo code holds the characters that separate and escape form fields. Sent raw,
  // "a&b=c+d%e" would break into two fields and its plus would be read as a space. The last value
  // checks bytes outside ASCII.
  const HttpFields fields = {{"GameName", "Tarmacrush Players"},
                             {"PromoCode", "a&b=c+d%e"},
                             {"Name", "\xd8\xb3\xd9\x8a\xd8\xa7\xd8\xb1\xd8\xa9"}};
  auto call = HttpClient::PostForm(server.url("/form"), fields);
  Await(call);
  EXPECT_EQ(call->response().body,
            "application/x-www-form-urlencoded\n"
            "GameName=Tarmacrush Players\n"
            "Name=\xd8\xb3\xd9\x8a\xd8\xa7\xd8\xb1\xd8\xa9\n"
            "PromoCode=a&b=c+d%e\n");
}

TEST_F(HttpClientTest, SendCarriesMethodHeadersAndBody) {
  HttpRequest request;
  request.method = "POST";
  request.url = server.url("/json");
  request.headers = {{"Authorization", "Bearer abc"}, {"Content-Type", "application/json"}};
  request.body = std::string(5000, 'z');  // large enough for libcurl to think of 100-continue
  auto call = HttpClient::Send(request);
  Await(call);
  EXPECT_EQ(call->response().status, 201);
  EXPECT_EQ(call->response().body, "Bearer abc|" + request.body);
}

TEST_F(HttpClientTest, FailuresCompleteWithStatusZeroAndAReason) {
  struct Case {
    const char* what;
    HttpRequest request;
  };
  HttpRequest refused;
  // Nothing is expected to listen on port 1, so the connection is refused.
  refused.url = "http://127.0.0.1:1/";
  HttpRequest timedOut;
  timedOut.url = server.url("/slow");
  timedOut.timeoutSeconds = 0.2;
  HttpRequest tooBig;
  tooBig.url = server.url("/big");
  tooBig.maxAnswerBytes = 1024;
  HttpRequest tooBigChunked;
  tooBigChunked.url = server.url("/big-chunked");
  tooBigChunked.maxAnswerBytes = 1024;
  HttpRequest fileScheme;
  // libcurl can read local files through this scheme, so the client has to turn it down itself.
  fileScheme.url = "file:///etc/hostname";
  const Case cases[] = {{"refused", refused},
                        {"timeout", timedOut},
                        {"declared size over the cap", tooBig},
                        {"streamed size over the cap", tooBigChunked},
                        {"not http", fileScheme}};
  for (const Case& c : cases) {
    auto call = HttpClient::Send(c.request);
    Await(call);
    const HttpResponse& r = call->response();
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    // A body cut off at the cap is discarded, so callers do not receive a partial answer.
    EXPECT_TRUE(r.body.empty()) << c.what;
    EXPECT_FALSE(r.answered()) << c.what;
  }
}

TEST_F(HttpClientTest, ManyRequestsRunAtOnce) {
  // Ten slow answers in parallel finish long before ten in a row would.
  std::vector<HttpCallPtr> calls;
  for (int i = 0; i < 10; ++i) calls.push_back(HttpClient::PostForm(server.url("/count"), {}));
  // Waiting in order is enough, because the frames stepped for one call also complete the others.
  for (auto& call : calls) Await(call);
  EXPECT_EQ(counted.load(), 10);
  for (auto& call : calls) EXPECT_EQ(call->response().body, "stored");
}

TEST_F(HttpClientTest, ShutdownLetsRequestsInFlightArrive) {
  auto call = HttpClient::PostForm(server.url("/count"), {{"score", "12"}});
  // The 5 s of grace comfortably cover the route's 300 ms wait.
  HttpClient::Shutdown(5);
  EXPECT_EQ(counted.load(), 1);
  // Shutdown lets the answer arrive, but the call is marked done only once a frame hands it over.
  Engine::Frame(kFrame);
  EXPECT_TRUE(call->isDone());
}

TEST_F(HttpClientTest, ShutdownWithoutGraceDropsTheRest) {
  bool completed = false;
  // The callback writes to a local variable, so it must not run once the call has been dropped.
  HttpClient::Get(server.url("/slow"), [&](const HttpResponse&) { completed = true; });
  HttpClient::Shutdown(0);
  Frames(3);
  EXPECT_FALSE(completed);
  // The client starts again for the next request.
  auto call = HttpClient::Get(server.url("/hello"));
  Await(call);
  EXPECT_EQ(call->response().status, 200);
}

TEST(HttpEncoding, FormEncodingKeepsOnlyUnreservedCharacters) {
  // A space becomes %20 and not a plus, while a literal plus becomes %2B, so the two cannot be
  // confused.
  EXPECT_EQ(HttpClient::UrlEncode("Promo code/Az09-._~ +&="), "Promo%20code%2FAz09-._~%20%2B%26%3D");
  // An empty value keeps its equals sign: "c" is sent as "c=".
  EXPECT_EQ(HttpClient::FormEncode({{"a b", "1"}, {"c", ""}}), "a%20b=1&c=");
}

}  // namespace
