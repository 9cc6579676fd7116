// The process as operators and scripts see it: its first line, --help,
// a clean stop, and the board command.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "storage/Engine.h"
#include "storage/Schema.h"
#include "support/BackendTest.h"

namespace backend_test {
namespace {

// Starts the backend program with different arguments and judges it by what a shell would see:
// printed text, exit status and log file. Long-running servers go through BackendProcess, which
// throws when the start fails, and one-off commands through RunBackendCommand, which returns
// status and output. Both work on the fixture's database, so a command sees what the running
// server has stored.
TEST_F(BackendTest, FirstLineNamesTheAddressAndSigtermStopsCleanly) {
  EXPECT_TRUE(std::regex_match(server->firstLine(), std::regex(R"(listening on 127\.0\.0\.1:[0-9]+)")))
      << server->firstLine();
  EXPECT_NE(server->port(), 0);
  int status = server->Stop();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The second server gets a database of its own, so the address is the one thing the two contend
// for. The first must still answer afterwards.
TEST_F(BackendTest, ASecondServerOnATakenAddressFailsInsteadOfSharingIt) {
  TestDatabase other;
  std::string taken = "127.0.0.1:" + std::to_string(server->port());
  EXPECT_THROW(BackendProcess(other.location(), {"--listen", taken}), std::runtime_error);
  EXPECT_EQ(api.Raw("GET", "/").status, 200);
}

TEST_F(BackendTest, HelpListsOptionsAndCommands) {
  CommandResult help = RunBackendCommand(db.location(), {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"--listen", "--db", "postgresql://", "promo add", "promo list", "board NAME"}) {
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  // Bad usage ends with status 2, whether an option is unknown or its value cannot be used; a
  // refusal by the database further down gives 1.
  EXPECT_EQ(RunBackendCommand(db.location(), {"--listen", "nowhere"}).status, 2);
  EXPECT_EQ(RunBackendCommand(db.location(), {"--bogus"}).status, 2);
}

TEST_F(BackendTest, BoardCommandPrintsRankNameAndScoreFirst) {
  Guest ann = api.NewGuest("Ann"), bob = api.NewGuest("Bob"), cat = api.NewGuest("Cat");
  api.Submit(ann, "Tarmacrush", 30);
  api.Submit(bob, "Tarmacrush", 50);
  api.Submit(cat, "Tarmacrush", 10);

  // Three players have scores but two are asked for, so Cat's 10 must be missing from the output.
  CommandResult top = RunBackendCommand(db.location(), {"board", "Tarmacrush", "--top", "2"});
  EXPECT_EQ(top.status, 0);
  EXPECT_EQ(top.out, "1\tBob\t50\t" + bob.unnyId + "\n2\tAnn\t30\t" + ann.unnyId + "\n");
  EXPECT_EQ(RunBackendCommand(db.location(), {"board", "Empty"}).out, "");
}

TEST_F(BackendTest, LoopbackCallersGetTheConfiguredCountry) {
  Answer answer = api.Raw("GET", "/");
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(answer.json, (nlohmann::json{{"ip", "127.0.0.1"},
                                         {"country", "United Kingdom"},
                                         {"cc", "GB"}}));
  BackendProcess other(db.location(), {"--local-country", "DE"});
  EXPECT_EQ(Api(other.url()).Raw("GET", "/").json["country"], "Germany");
}

TEST_F(BackendTest, TheLogHoldsNoTokenOrKey) {
  std::string log = (std::filesystem::temp_directory_path() / ("backend-log-" + std::to_string(getpid()))).string();
  std::string token;
  {
    // A server of its own, since the log path is given at the start. It is stopped before the file
    // is read.
    BackendProcess logged(db.location(), {}, log);
    Api client(logged.url());
    Guest guest = client.NewGuest("Ann");
    token = guest.token;
    client.Submit(guest, "Tarmacrush", 5);
    client.Call("GET", "/players/me", "", guest.token);
    client.Call("GET", "/players/me", "", "a-wrong-token");
    logged.Stop();
  }
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  std::filesystem::remove(log);
  // Shows that requests were logged at all; with an empty log the searches for secrets below would
  // pass and prove nothing.
  EXPECT_NE(text.str().find("POST /v1/games/" + kGame + "/guests 201"), std::string::npos) << text.str();
  for (const std::string& secret : {token, kKey, std::string("a-wrong-token")}) {
    EXPECT_EQ(text.str().find(secret), std::string::npos) << secret;
  }
}

TEST_F(BackendTest, ADatabaseOfANewerServerIsLeftAlone) {
  // The running server is stopped first, so the version row is written while no server uses the
  // database. Both a command and a new server must then refuse it.
  server->Stop();
  {
    auto connection = backend::storage::ConnectTo(db.location())();
    connection->Run("INSERT INTO schema_version (version) VALUES (99)");
  }
  CommandResult refused = RunBackendCommand(db.location(), {"promo", "list"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THROW(BackendProcess(db.location()), std::runtime_error);
}

}  // namespace
}  // namespace backend_test
