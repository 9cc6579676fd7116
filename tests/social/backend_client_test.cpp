/*
 * Runs the game's social kit against a live backend and checks sign-in, scores, renames, failures
 * and the kit's own screen. Kit calls return before the server has answered, so the tests step
 * frames until the awaited result shows, and only then compare values. The sign-in token lives in
 * the player preferences, which outlast a replaced kit; that is how a test plays a second start of
 * the same installation. Each test starts the kit before it signs in or reports a score.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "social/BackendFixture.h"

using namespace engine;

namespace {

// Gives the value of the first entry stored under a secret key, or an empty string when there is
// none.
std::string StoredToken() {
  for (const auto& e : PlayerPrefs::All()) {
    if (PlayerPrefs::IsSecretKey(e.key)) return e.stringValue;
  }
  return "";
}

TEST_F(BackendTest, TheSameInstallationSignsInAsTheSamePlayerAndKeepsItsTokenOutOfTheLog) {
  EXPECT_TRUE(StartKit().success);
  const std::string first = SignIn("GUEST-123456");
  ASSERT_FALSE(first.empty());
  const std::string token = StoredToken();
  // An empty token would be found in every log line, so the search at the end needs this check
  // first.
  ASSERT_FALSE(token.empty());

  // The preferences are left alone here, so the second start finds the token of the first.
  SocialBackend::Install(nullptr);  // the next start of the game
  StartKit();
  EXPECT_EQ(SignIn("GUEST-123456"), first);
  EXPECT_EQ(StoredToken(), token);
  for (const auto& line : Debug::Lines()) EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;
}

TEST_F(BackendTest, TwoInstallationsWithOneGuestNameAreTwoPlayers) {
  StartKit();
  const std::string mine = SignIn("GUEST-123456");
  AddPlayer("GUEST-123456", 5);
  Kit().ReportLeaderboardScore("Tarmacrush", 9, "");
  // The report is still under way when the call returns, so the board is asked again until both
  // rows are there. With 9 against 5 the signed-in player then leads.
  ASSERT_TRUE(FramesUntil([] { return Board().data.records.size() == 2; }));
  const auto board = Board();
  EXPECT_EQ(board.data.records[0].unny_id, mine);
  EXPECT_NE(board.data.records[1].unny_id, mine);
  EXPECT_EQ(board.data.rank, 1);
  EXPECT_EQ(board.data.score, 9);
}

TEST_F(BackendTest, AScoreReportedBeforeTheSignInEndsIsSentOnceSignedIn) {
  StartKit();
  Kit().AuthorizeAsGuest("GUEST-654321");
  Kit().ReportLeaderboardScore("Tarmacrush", 37, "");  // the answer of the sign-in is not in yet
  ASSERT_TRUE(FramesUntil([] { return Board().data.score == 37; }));
  const auto board = Board();
  ASSERT_EQ(board.data.records.size(), 1u);
  EXPECT_EQ(board.data.records[0].display_name, "GUEST-654321");
  EXPECT_EQ(board.data.records[0].rank, 1);
  EXPECT_TRUE(board.data.records[0].avatar_url.has_value());
}

TEST_F(BackendTest, AnInstallationTheServerForgotSignsInAsANewPlayer) {
  StartKit();
  const std::string first = SignIn("GUEST-222222");
  HttpClient::Shutdown(0);  // lets go of the old server's connections
  // The new server runs on another database file, so the token the client still holds means
  // nothing to it. Its address must be set before the kit starts again.
  server = std::make_unique<BackendServer>(dir.file("fresh.db"));
  Settings::Set("backend.url", server->url());
  SocialBackend::Install(nullptr);
  StartKit();
  const std::string second = SignIn("GUEST-222222");
  EXPECT_FALSE(second.empty());
  EXPECT_NE(second, first);
}

// A second game in one process (a test, a benchmark's next repetition)
// meets a kit that has started nothing and signed nobody in, as a new
// process would: the last game's guest name must not sign the next one in.
TEST_F(BackendTest, AResetLeavesTheNextGameAFreshKit) {
  StartKit();
  SignIn("GUEST-444444");
  // Shows that the kit was signed in before the reset; without this the last check would also pass
  // after a failed sign-in.
  ASSERT_TRUE(Kit().signedIn());
  Engine::Reset();
  EXPECT_FALSE(SocialBackend::Current().StartedWith());
  EXPECT_FALSE(Kit().signedIn());
}

TEST_F(BackendTest, ARenameIsReportedThroughTheNameChangedSlotAndThePublicInfo) {
  StartKit();
  SignIn("GUEST-333333");
  std::string changed;
  // The rename below gets an empty callback, so this slot alone tells the test that the new name
  // was taken.
  Kit().onPlayerNameChanged = [&](const std::string& name) { changed = name; };
  Kit().ChangeName("Tarek", {});
  ASSERT_TRUE(FramesUntil([&] { return !changed.empty(); }));
  EXPECT_EQ(changed, "Tarek");
  std::optional<PublicInfoResponse> info;
  Kit().GetPlayerPublicInfo([&](const PublicInfoResponse& r) { info = r; });
  ASSERT_TRUE(FramesUntil([&] { return info.has_value(); }));
  EXPECT_TRUE(info->success);
  EXPECT_EQ(info->display_name, "Tarek");
}

TEST_F(BackendTest, WithoutTheServerEveryCallFailsQuicklyWithANetworkError) {
  // Stopped before the kit starts, so even the first request finds nobody listening.
  server->Stop();
  const auto ready = StartKit();
  EXPECT_FALSE(ready.success);
  ASSERT_TRUE(ready.error.has_value());
  EXPECT_EQ(ready.error->code, "NETWORK_ERROR");
  Kit().AuthorizeAsGuest("GUEST-444444");
  Kit().ReportLeaderboardScore("Tarmacrush", 12, "");
  const auto board = Board();
  EXPECT_FALSE(board.success);
  EXPECT_EQ(board.error->code, "NETWORK_ERROR");
  // The guest sign-in takes no callback, so its failure is awaited in the log. Checking signedIn()
  // at once would prove little, as it is also false while an answer is pending.
  EXPECT_TRUE(FramesUntil([] { return Logged("sign-in failed"); }));
  EXPECT_FALSE(Kit().signedIn());
}

TEST_F(BackendTest, AWrongGameKeyIsRefusedAtStartUp) {
  UnnyNetConfig config;
  config.gameId = kGameId;
  // The game id is right and only the key is wrong. The expected code differs from the one for an
  // unreachable server, so the refusal has to come from the server's answer.
  config.publicKey = "AAAAAAAAAAAAAAAAAAAA";
  std::optional<InitializedResponse> ready;
  config.onReady = [&](const InitializedResponse& r) { ready = r; };
  Kit().Start(config);
  ASSERT_TRUE(FramesUntil([&] { return ready.has_value(); }));
  EXPECT_FALSE(ready->success);
  EXPECT_EQ(ready->error->code, "NOT_AUTHORISED");
}

TEST_F(BackendTest, TheKitsScreenShowsTheBoardAndRenamesThePlayer) {
  StartKit();
  SignIn("GUEST-555555");
  AddPlayer("Mona", 80);
  Kit().ReportLeaderboardScore("Tarmacrush", 40, "");
  // The score must be on the board before the screen opens, or the screen could load a list
  // without this player.
  ASSERT_TRUE(FramesUntil([] { return Board().data.score == 40; }));
  Kit().OpenUnnyNet();
  // Rows count from 0 and ranks from 1: Mona's 80 fills row 0 as rank 1, the player's 40 fills row
  // 1 as rank 2. Waiting for the lower row means the list has been filled in.
  ASSERT_TRUE(FramesUntil([] { return GameObject::Find("UnnyNetRow1")->GetComponent<Text>()->text != ""; }));
  EXPECT_EQ(GameObject::Find("UnnyNetRow0")->GetComponent<Text>()->text, "1.  Mona   80");
  EXPECT_EQ(GameObject::Find("UnnyNetRow1")->GetComponent<Text>()->text, "2.  GUEST-555555   40");
  EXPECT_EQ(GameObject::Find("UnnyNetMe")->GetComponent<Text>()->text, "You: 2.   40");

  GameObject::Find("UnnyNetNameField")->GetComponent<InputField>()->Type("Samir");
  GameObject::Find("UnnyNetRename")->GetComponent<Button>()->Press();
  // The row already holds the old name, so waiting for any text would end at once; the new name
  // itself has to appear.
  ASSERT_TRUE(FramesUntil([] { return GameObject::Find("UnnyNetRow1")->GetComponent<Text>()->text.find("Samir") !=
                                      std::string::npos; }));
  GameObject::Find("UnnyNetClose")->GetComponent<Button>()->Press();
  // No frame is stepped after the press, so the panel must be gone by the time Press returns.
  EXPECT_EQ(GameObject::Find("UnnyNetPanel"), nullptr) << "closed";
}

}  // namespace
