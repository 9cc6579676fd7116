// Malformed requests, wrong keys and tokens: each gets a clear 4xx answer
// in the usual shape, and the server goes on serving.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/BackendTest.h"

namespace backend_test {
namespace {

// Walks through requests that each have one thing wrong with their game, key or token. The paths
// and headers are written out in full, so api.Raw sends just what the table says.
TEST_F(BackendTest, WrongGameKeyOrTokenIsRefused) {
  Guest player = api.NewGuest("Ann");
  struct Case {
    const char* what;
    std::string path;
    httplib::Headers headers;
    int status;
    const char* code;
  } cases[] = {
      {"no key", "/v1/games/" + kGame + "/players/me", {{"Authorization", "Bearer " + player.token}}, 401, "NOT_AUTHORISED"},
      {"the other game's key", "/v1/games/" + kGame + "/players/me",
       {{"X-Game-Key", kDevKey}, {"Authorization", "Bearer " + player.token}}, 401, "NOT_AUTHORISED"},
      {"unknown game", "/v1/games/00000000-0000-4000-8000-000000000000/players/me", {{"X-Game-Key", kKey}}, 404, "NOT_FOUND"},
      {"no token", "/v1/games/" + kGame + "/players/me", {{"X-Game-Key", kKey}}, 401, "NOT_AUTHORISED"},
      {"wrong token", "/v1/games/" + kGame + "/players/me",
       {{"X-Game-Key", kKey}, {"Authorization", "Bearer " + std::string(64, 'a')}}, 401, "NOT_AUTHORISED"},
      {"not Bearer", "/v1/games/" + kGame + "/players/me",
       {{"X-Game-Key", kKey}, {"Authorization", "Basic " + player.token}}, 401, "NOT_AUTHORISED"},
      {"a wrong token on a board", "/v1/games/" + kGame + "/leaderboards/Tarmacrush",
       {{"X-Game-Key", kKey}, {"Authorization", "Bearer nope"}}, 401, "NOT_AUTHORISED"},
  };
  for (const auto& c : cases) {
    Answer answer = api.Raw("GET", c.path, "", c.headers);
    EXPECT_EQ(answer.status, c.status) << c.what;
    // Stops here when the body is no JSON object, since indexing into anything else would throw
    // and hide which case failed.
    ASSERT_TRUE(answer.json.is_object()) << c.what;
    EXPECT_EQ(answer.json["success"], false) << c.what;
    EXPECT_EQ(answer.errorCode(), c.code) << c.what;
  }
}

TEST_F(BackendTest, MalformedBodiesAndPathsGetClearErrors) {
  Guest player = api.NewGuest("Ann");
  // Twenty arrays inside one another, closed properly, so the body is valid JSON and only its
  // depth can be the reason for refusal.
  std::string deep = std::string(20, '[') + std::string(20, ']');
  // Each case breaks one rule, with a valid player token sent along, so the code names that rule
  // and not a missing login. Some sit just past a limit: 2147483648 is one above the highest score
  // the rank test submits, 101 is one above the largest page, and the name has 33 letters. The
  // board name a%3Bb stands for "a;b". The 17000-letter name would break the name rule too, but
  // the size of the body is judged first and gives 413.
  struct Case {
    const char* what;
    std::string method, path, body;
    int status;
    const char* code;
  } cases[] = {
      {"not JSON", "POST", "/guests", "{name:", 400, "BAD_REQUEST"},
      {"not an object", "POST", "/guests", "[\"Ann\"]", 400, "BAD_REQUEST"},
      {"nested too deep", "POST", "/guests", "{\"name\":" + deep + "}", 400, "BAD_REQUEST"},
      {"name missing", "POST", "/guests", "{}", 400, "BAD_REQUEST"},
      {"name not text", "POST", "/guests", "{\"name\":5}", 400, "BAD_REQUEST"},
      {"name empty", "POST", "/guests", "{\"name\":\"   \"}", 400, "BAD_REQUEST"},
      {"name too long", "POST", "/guests", "{\"name\":\"" + std::string(33, 'x') + "\"}", 400, "BAD_REQUEST"},
      {"name with a newline", "POST", "/guests", "{\"name\":\"a\\nb\"}", 400, "BAD_REQUEST"},
      {"JSON over 16 KiB", "POST", "/guests", "{\"name\":\"" + std::string(17000, 'x') + "\"}", 413, "PAYLOAD_TOO_LARGE"},
      {"negative score", "POST", "/leaderboards/Tarmacrush/scores", "{\"score\":-1}", 400, "INVALID_SCORE"},
      {"score as text", "POST", "/leaderboards/Tarmacrush/scores", "{\"score\":\"12\"}", 400, "INVALID_SCORE"},
      {"score null (a NaN sent)", "POST", "/leaderboards/Tarmacrush/scores", "{\"score\":null}", 400, "INVALID_SCORE"},
      {"score too high", "POST", "/leaderboards/Tarmacrush/scores", "{\"score\":2147483648}", 400, "INVALID_SCORE"},
      {"score missing", "POST", "/leaderboards/Tarmacrush/scores", "{}", 400, "INVALID_SCORE"},
      {"custom data too long", "POST", "/leaderboards/Tarmacrush/scores",
       "{\"score\":1,\"custom_data\":\"" + std::string(300, 'x') + "\"}", 400, "BAD_REQUEST"},
      {"bad board name", "POST", "/leaderboards/a%3Bb/scores", "{\"score\":1}", 400, "BAD_REQUEST"},
      {"limit zero", "GET", "/leaderboards/Tarmacrush?limit=0", "", 400, "BAD_REQUEST"},
      {"limit above 100", "GET", "/leaderboards/Tarmacrush?limit=101", "", 400, "BAD_REQUEST"},
      {"limit not a number", "GET", "/leaderboards/Tarmacrush?limit=ten", "", 400, "BAD_REQUEST"},
      {"unknown path", "GET", "/nothing-here", "", 404, "NOT_FOUND"},
      {"wrong method", "DELETE", "/guests", "", 405, "METHOD_NOT_ALLOWED"},
  };
  for (const auto& c : cases) {
    Answer answer = api.Call(c.method, c.path, c.body, player.token);
    // The body goes into the message because several cases share a status and code.
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    ASSERT_TRUE(answer.json.is_object()) << c.what;
    EXPECT_EQ(answer.errorCode(), c.code) << c.what;
  }
  // Nothing refused reached the board.
  EXPECT_EQ(api.Board("Tarmacrush").data()["records"], nlohmann::json::array());
}

TEST_F(BackendTest, RequestsOverTheOverallCapAreRefused) {
  // 614400 blanks, far over the 16 KiB that a JSON body may have.
  Answer answer = api.Call("POST", "/guests", std::string(600 * 1024, ' '));
  EXPECT_EQ(answer.status, 413);
  EXPECT_EQ(answer.errorCode(), "PAYLOAD_TOO_LARGE");
  // An ordinary request right after must still succeed: refusing the large one may not disturb the
  // service.
  EXPECT_EQ(api.Call("POST", "/guests", "{\"name\":\"Ann\"}").status, 201);
}

// A client's raw connection: what it sends goes out as given, and what the
// server sends is collected until `expected` has arrived or a second passes.
class RawConnection {
 public:
  // Connects to the server on loopback, with the port in network byte order as sockaddr_in wants
  // it. The check is an EXPECT because googletest's fatal assertions return from the function and
  // cannot be used in a constructor.
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(fd_); }
  // send() may take fewer bytes than offered; these requests are short, and a partial send fails
  // the test at once.
  void Send(const std::string& bytes) { EXPECT_EQ(send(fd_, bytes.data(), bytes.size(), 0), ssize_t(bytes.size())); }
  // Returns everything received since the connection opened, not only what this call read. The
  // second is allowed for each wait, so it starts again whenever bytes arrive, and a steady sender
  // can hold the call longer.
  std::string ReadUntil(const std::string& expected, int times) {
    pollfd fd{fd_, POLLIN, 0};
    // The count is checked first, so text that came with an earlier read returns at once instead
    // of waiting for bytes that will not come.
    while (Count(expected) < times && poll(&fd, 1, 1000) > 0) {
      char buffer[4096];
      ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
      // Zero means that the server closed the connection and a negative value is an error; either
      // way nothing more will come.
      if (n <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(n));
    }
    return received_;
  }
  int Count(const std::string& text) const {
    int found = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (auto at = received_.find(text); at != std::string::npos; at = received_.find(text, at + 1)) ++found;
    return found;
  }

 private:
  int fd_;
  // Grows over the whole life of the connection, so a marker split between two reads is still
  // found, and later counts include earlier answers.
  std::string received_;
};

// Requests that arrive together are each answered in turn, and a client
// that waits for "100 Continue" gets it before it sends its body.
TEST_F(BackendTest, RequestsSentTogetherAndBodiesSentOnContinueAreAnswered) {
  RawConnection connection(server->port());
  const std::string lookUp = "GET / HTTP/1.1\r\nHost: test\r\n\r\n";
  // One send for all three, so the server may read the second and third along with the first and
  // must not drop them.
  connection.Send(lookUp + lookUp + lookUp);
  connection.ReadUntil("HTTP/1.1 200", 3);
  EXPECT_EQ(connection.Count("HTTP/1.1 200"), 3);

  const std::string body = R"({"name":"Ann"})";
  // Only the headers go out, ending in the blank line; they announce 14 bytes of body that the
  // client holds back.
  connection.Send("POST /v1/games/" + kGame + "/guests HTTP/1.1\r\nHost: test\r\nX-Game-Key: " + kKey +
                  "\r\nContent-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n\r\n");
  connection.ReadUntil("HTTP/1.1 100 Continue", 1);
  // Fatal, because sending the body without the go-ahead would no longer test the waiting.
  ASSERT_EQ(connection.Count("HTTP/1.1 100 Continue"), 1);
  connection.Send(body);
  // This text belongs to the answer's body, which follows the status line, so once it has arrived
  // the 201 can be counted. The interim 100 Continue is in the same buffer but does not match that
  // count.
  std::string answers = connection.ReadUntil("\"unny_id\"", 1);
  EXPECT_EQ(connection.Count("HTTP/1.1 201"), 1) << answers;
}

// Score reports on one connection to one board, another and the first again
// each reach the board their path names.
TEST_F(BackendTest, ReportsOnOneConnectionReachTheBoardsTheyName) {
  Guest player = api.NewGuest("Ann");
  // Builds a whole request as text. Content-Length comes from the body itself, 12 for
  // {"score":10}; with requests back to back, a wrong length would shift the start of the next
  // one.
  auto report = [&](const std::string& board, int score) {
    const std::string body = "{\"score\":" + std::to_string(score) + "}";
    return "POST /v1/games/" + kGame + "/leaderboards/" + board + "/scores HTTP/1.1\r\nHost: test\r\nX-Game-Key: " +
           kKey + "\r\nAuthorization: Bearer " + player.token +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  RawConnection connection(server->port());
  // Only the board in the path and the score change between the three, so a board remembered from
  // the request before would put a score in the wrong place.
  connection.Send(report("Day", 10) + report("Week", 20) + report("Day", 30));
  // Waits for three answers before the boards are read, so no report is still under way.
  std::string answers = connection.ReadUntil("HTTP/1.1 200", 3);
  EXPECT_EQ(connection.Count("HTTP/1.1 200"), 3) << answers;
  // 30 shows that the third report went back to Day; had it gone to Week, Day would still show 10
  // and Week would not show 20.
  EXPECT_EQ(api.Board("Day").data()["records"][0]["score"], 30);
  EXPECT_EQ(api.Board("Week").data()["records"][0]["score"], 20);
}

}  // namespace
}  // namespace backend_test
