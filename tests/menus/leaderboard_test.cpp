// The leaderboard panel and its top three against our real backend on a
// free loopback port, with other installations on the board.
#include <memory>

#include "MenuGame.h"
#include "menus/MainMenuButtonManager.h"
#include "platform/social/SocialBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/LeaderBoardRow.h"
#include "social/Leaderboard_Manager.h"
#include "support/BackendPlayers.h"
#include "support/BackendServer.h"

namespace menus_test {
namespace {

// Runs the menu against a backend that the fixture starts for each test with its own database,
// then reads rows, names, ranks and pictures back from the panel. Other players are added over the
// network, and ReopenMenu loads the menu again so that it fetches the board with them on it.
// Answers arrive some frames later, so the tests wait with PlayUntil and a time limit before they
// compare. One test stops the server before the menu starts.
constexpr const char* kPanel = "MenuCanvas/MainComponents/Leaderboard/";

// A missing or hidden object is recorded as a failure and read as an empty string, so the test can
// go on. The path must name an object with a Text.
std::string TextAt(const std::string& path) {
  GameObject* go = Active(std::string(kPanel) + path);
  EXPECT_NE(go, nullptr) << path;
  return go ? go->GetComponent<Text>()->text : "";
}
// A picture that came from the backend, not the template's own.
bool Downloaded(const Ref<Image>& image) { return image && image->sprite && image->sprite->path.rfind("http", 0) == 0; }
// Unlike TextAt, this records no failure for a missing object, so it can be polled while pictures
// are still loading.
bool DownloadedAt(const std::string& path) {
  GameObject* go = Active(std::string(kPanel) + path);
  return go && Downloaded(go->GetComponent<Image>());
}

// Returns no rows while the list is hidden, which lets a test poll it. A new fetch replaces the
// rows, so call this again after one instead of keeping the pointers.
std::vector<LeaderBoardRow*> Rows() {
  std::vector<LeaderBoardRow*> rows;
  GameObject* holder = Active(std::string(kPanel) + "LeaderboardView/Rows");
  if (!holder) return rows;
  for (int i = 0; i < holder->transform.childCount(); ++i) {
    rows.push_back(holder->transform.GetChild(i).gameObject().GetComponent<LeaderBoardRow>());
  }
  return rows;
}

class LeaderboardScreens : public ::testing::Test {
 protected:
  // The server has to be up before Menu() is called, because the settings there are built from its
  // url.
  void SetUp() override { server = std::make_unique<BackendServer>(dir.file("backend.db")); }

  MenuGame::Setup Menu() const {
    // The backend, promo and IP lookup addresses all point at the local server, so these requests
    // stay on this machine. The stored best of 55 is the score this player has on the board.
    return {.scene = "MainMenu",
            .prefs = {"BounsView=int:2", "NewGUSTName=string:GUEST-424242", "HighScoreValue=int:55"},
            .settings = {{"backend.url", server->url()}, {"promo.url", server->url()}, {"iplookup.url", server->url()}}};
  }
  void AddPlayer(MenuGame& game, const std::string& name, double score) {
    // Lets the helper wait for its own requests while the game's frames keep running. It answers
    // with an empty string on success, and other text ends up in the failure message.
    const auto until = [&](const std::function<bool()>& done) { return game.PlayUntil(done, 10); };
    ASSERT_EQ(backend_players::AddPlayer(server->url(), name, score, until), "") << name;
  }
  // The menu opened again once the other players are on the board.
  static void ReopenMenu(MenuGame& game) {
    SceneManager::LoadScene("MainMenu");
    game.Play("[]", 1);
  }

  // Declared before the server, so it is destroyed after it and the database's directory outlives
  // the server using it.
  TempDir dir;
  std::unique_ptr<BackendServer> server;
};

TEST_F(LeaderboardScreens, TheListShowsTheBoardInOrderWithThePlayersOwnRankRowAndAvatars) {
  MenuGame game(dir, Menu());
  // Signing in comes first, as the player's own row is expected among the four.
  ASSERT_TRUE(game.PlayUntil([] { return LoggedContaining("Player authorized"); }, 10)) << "signed in";
  AddPlayer(game, "Mona", 80);
  AddPlayer(game, "Zoë-Müller", 120);
  AddPlayer(game, "سامي العربي", 30);
  ReopenMenu(game);
  game.Play(R"([{"click":"Leaderboard_Btn"}])", 0.6);
  ASSERT_TRUE(game.PlayUntil([] { return Rows().size() == 4; }, 10));
  // The rows appear before their pictures, so the avatars need a wait of their own.
  ASSERT_TRUE(game.PlayUntil([] {
    for (LeaderBoardRow* row : Rows()) {
      if (!Downloaded(row->playerAvatar)) return false;
    }
    return DownloadedAt("MyProfile/MyPicture") && DownloadedAt("TopThree/Place3/Picture");
  }, 10)) << "every avatar downloaded";

  // The players were added as 80, 120 and 30, so this order can't come from the order of arrival.
  // With 120 and 80 above it, the player's 55 is rank 3.
  const char* names[] = {"Zoë-Müller", "Mona", "GUEST-424242", "سامي العربي"};
  const char* scores[] = {"120", "80", "55", "30"};
  const std::vector<LeaderBoardRow*> rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->playerRank->text, std::to_string(i + 1));
    EXPECT_EQ(rows[i]->playerName->text, names[i]);
    EXPECT_EQ(rows[i]->playerScore->text, scores[i]);
    // Compares two truths, so it fails both when the player's row lacks the tint and when another
    // row has it.
    EXPECT_EQ(rows[i]->background->color == rows[i]->ownRowColor, i == 2) << "only the player's own row is tinted";
  }
  EXPECT_EQ(TextAt("MyProfile/MyRank"), "3");
  EXPECT_EQ(TextAt("MyProfile/MyName"), "GUEST-424242");
  EXPECT_EQ(TextAt("MyProfile/MyBest"), "Wins : 55");
  EXPECT_FALSE(Active(std::string(kPanel) + "LeaderboardView/NoScores"));
  EXPECT_EQ(TextAt("Me/MeRank"), "3");

  // Six letters whatever their bytes, then " ..".
  EXPECT_EQ(TextAt("TopThree/Place1/Name"), "Zoë-Mü ..");
  // A name shorter than six letters is kept whole and still gets the two dots.
  EXPECT_EQ(TextAt("TopThree/Place2/Name"), "Mona ..");
  EXPECT_EQ(TextAt("TopThree/Place3/Name"), "GUEST- ..");

  game.Play(R"([{"click":"LeaderboardBack_Btn"},{"at":0.7,"click":"Leaderboard_Btn"}])", 2);
  EXPECT_EQ(Rows().size(), 4u) << "shown again, not added again";
  // Two requests go out back to back, so both answers may arrive close together. If either one
  // appended its rows, there would be more than 4.
  for (int fetch = 0; fetch < 2; ++fetch) Leaderboard_Manager::inst->GetLeaders();
  game.Play("[]", 1);
  EXPECT_EQ(Rows().size(), 4u) << "a new list replaces the rows";

  ReopenMenu(game);
  EXPECT_EQ(TextAt("Me/MeRank"), "3") << "the last rank the board gave, at the next start";
  EXPECT_EQ(TextAt("Me/MeName"), "GUEST-424242");
  EXPECT_EQ(TextAt("Me/MeScore"), "SCORE:55");
}

TEST_F(LeaderboardScreens, WithFewerThanThreePlayersTheTopThreeFillsOnlyThePlacesThatExist) {
  MenuGame game(dir, Menu());
  ASSERT_TRUE(game.PlayUntil([] { return LoggedContaining("Player authorized"); }, 10)) << "signed in";
  AddPlayer(game, "سامي العربي", 300);
  ReopenMenu(game);
  // A dash is the text of a place nobody holds yet, so its disappearance shows that the board has
  // arrived. The second played afterwards gives the pictures time to load.
  ASSERT_TRUE(game.PlayUntil([] { return TextAt("TopThree/Place2/Name") != "-"; }, 10));
  game.Play("[]", 1);
  // The space counts as a letter: four letters, the space and one more make six.
  EXPECT_EQ(TextAt("TopThree/Place1/Name"), "سامي ا ..");
  EXPECT_EQ(TextAt("TopThree/Place2/Name"), "GUEST- ..");
  EXPECT_EQ(TextAt("TopThree/Place3/Name"), "-");
  EXPECT_TRUE(DownloadedAt("TopThree/Place1/Picture"));
  EXPECT_FALSE(DownloadedAt("TopThree/Place3/Picture"));
}

TEST_F(LeaderboardScreens, ANameChangedInTheKitsScreenShowsWhereverTheMenuShowsTheName) {
  MenuGame game(dir, Menu());
  ASSERT_TRUE(game.PlayUntil([] { return LoggedContaining("Player authorized"); }, 10));
  // The change goes through the backend and not through the menu's own name field, and the menu is
  // not reloaded, so its labels have to follow by themselves.
  SocialBackend::Current().ChangeName("Rita", {});
  ASSERT_TRUE(game.PlayUntil([] { return TextAt("MyProfile/MyName") == "Rita"; }, 10));
  EXPECT_EQ(MainMenuButtonManager::mainMenuButtonManager->PlayerName->text, "Rita");
  EXPECT_TRUE(LoggedContaining("Player changed name to Rita"));
}

TEST_F(LeaderboardScreens, WithoutTheServerTheListStaysEmptyAndSaysSo) {
  // Stopped before the menu starts. Menu() still hands out the same address, where nothing answers
  // any more.
  server->Stop();
  MenuGame game(dir, Menu());
  game.Play(R"([{"at":0.5,"click":"Leaderboard_Btn"}])", 2);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Active(std::string(kPanel) + "LeaderboardView/NoScores"));
  EXPECT_TRUE(LoggedContaining("Error occured: "));
}

}  // namespace
}  // namespace menus_test
