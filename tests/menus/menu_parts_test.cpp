// The menu's parts on their own: the rank table, the leaderboard lines
// turned into the stored top three, and the objects that live across loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/BGMusicDDOL.h"
#include "menus/Background_Music.h"
#include "menus/DDOL.h"
#include "menus/MainMenuButtonManager.h"
#include "menus/PlayerRank.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "support/RunGame.h"

namespace menus_test {
namespace {

using namespace engine;

// Checks menu pieces without playing the menu itself. Rank cases turn a best score into a level, a
// name and a percentage. The top three tests pass raw leaderboard lines to SortArrayOfTimeStamp
// and read the result back from PlayerPrefs, and the last test loads a small scene several times
// and lists the root objects left. Engine and PlayerPrefs state is shared by the whole process, so
// the tests that use it reset it before and after.
struct RankCase {
  int best;
  int level;
  const char* english;
};

class RankTest : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankTest, EachLevelRunsUpToItsThresholdAndTheTopHasNoEnd) {
  const RankCase& c = GetParam();
  const int level = menus::RankLevelOf(c.best, menus::kDefaultRankThresholds);
  EXPECT_EQ(level, c.level);
  EXPECT_EQ(menus::RankName(level, 0), c.english);
  // Each level is worth 14 percent, so level 3 gives 42 and the top level 7 gives 98, not 100.
  EXPECT_EQ(menus::RankProgressPercent(level), 14 * c.level);
}

// A threshold belongs to the level below it: 100 is still level 1 and 101 is level 2, and likewise
// 1500 is level 6 and 1501 is level 7.
INSTANTIATE_TEST_SUITE_P(Bests, RankTest,
                         ::testing::Values(RankCase{0, 1, "AMATEUR"}, RankCase{100, 1, "AMATEUR"},
                                           RankCase{101, 2, "ROOKIE"}, RankCase{500, 3, "EXPERIENCED"},
                                           RankCase{1500, 6, "GURU"}, RankCase{1501, 7, "MASTER GURU"},
                                           RankCase{2500, 7, "MASTER GURU"}));

class TopThreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    PlayerPrefs::Open(dir_.file("profile"));
  }
  void TearDown() override {
    PlayerPrefs::Close();
    Engine::Reset();
  }
  // The keys count from 0 and the ranks from 1, so place 0 holds rank "1". The order returned is
  // score, rank, name.
  static std::vector<std::string> Place(int i) {
    const std::string n = std::to_string(i);
    return {PlayerPrefs::GetString("Score" + n), PlayerPrefs::GetString("Rank" + n),
            PlayerPrefs::GetString("Name" + n)};
  }
  // As a member it is created before SetUp and destroyed after TearDown, so the preferences are
  // closed before their directory goes.
  TempDir dir_;
};

TEST_F(TopThreeTest, OneLineFillsTheFirstPlaceAndPlaceholdersTheRest) {
  // A line is split at the hash signs. The second field is the name and the last the score. The 5
  // in the third field is not what gets stored as the rank, which comes from the sorted position
  // and is 1 here.
  MainMenuButtonManager::SortArrayOfTimeStamp({"2026-05-01T10:00:00.000Z#Ann#5#42"});
  EXPECT_EQ(Place(0), (std::vector<std::string>{"42", "1", "Ann"}));
  EXPECT_EQ(Place(1), (std::vector<std::string>{"0", "2", "Guest-000000"}));
  EXPECT_EQ(Place(2), (std::vector<std::string>{"0", "3", "Guest-000000"}));
  // The array is filled up to three entries too, not just the stored preferences.
  EXPECT_EQ(MainMenuButtonManager::testArray.size(), 3u);
}

TEST_F(TopThreeTest, ScoresSortAsNumbersAndAScoreBeyondThirtyTwoBitsKeepsItsValue) {
  // Of four lines only the best three are stored, so Di with 12 drops out. 9000000000000 is far
  // above 4294967295, the largest unsigned 32-bit number, and must come through digit for digit.
  MainMenuButtonManager::SortArrayOfTimeStamp({"t1#Bo#1#900", "t2#Cy#2#9000000000000", "t3#Di#3#12",
                                               "t4#Ed#4#80"});
  EXPECT_EQ(Place(0), (std::vector<std::string>{"9000000000000", "1", "Cy"}));
  EXPECT_EQ(Place(1), (std::vector<std::string>{"900", "2", "Bo"}));
  EXPECT_EQ(Place(2), (std::vector<std::string>{"80", "3", "Ed"}));
}

// A scene whose every load builds the three kinds of persistent object.
void BuildPersistentScene() {
  GameObject::Create("Plain")->AddComponent<DDOL>();
  GameObject::Create("Jingle")->AddComponent<Background_Music>();
  GameObject::Create("Music")->AddComponent<BGMusicDDOL>();
  // Has no persisting component, so it goes with its scene and comes back with the next load. It
  // shows that ordinary objects are still replaced.
  GameObject::Create("SceneObject");
}

TEST(PersistentObjects, LoadingTheirSceneAgainKeepsTheFirstOfEach) {
  Engine::Reset();
  SceneManager::Register("Persistent", BuildPersistentScene);
  SceneManager::Register("Elsewhere", [] {});
  GameObject* firstPlain = nullptr;
  // Leaves for an empty scene and comes back, then loads the scene on top of itself. These are the
  // two ways in which second copies can arise.
  for (const char* scene : {"Persistent", "Elsewhere", "Persistent", "Persistent"}) {
    SceneManager::LoadScene(scene);
    // Two frames after each load give the load and the removal of surplus copies time to finish.
    Engine::Frame(1.0f / 60);
    Engine::Frame(1.0f / 60);
    if (!firstPlain) firstPlain = GameObject::Find("Plain");
  }
  std::vector<std::string> roots;
  for (const GameObject* root : World::Get().roots()) roots.push_back(root->name);
  // Sorted so that the order of the roots doesn't matter. A copy left over would show up as a
  // repeated name.
  std::sort(roots.begin(), roots.end());
  EXPECT_EQ(roots, (std::vector<std::string>{"Jingle", "Music", "Plain", "SceneObject"}));
  // The names alone can't tell the first object from a later copy, so the pointer saved after the
  // first load is compared.
  EXPECT_EQ(GameObject::Find("Plain"), firstPlain);
  Engine::Reset();
}

}  // namespace
}  // namespace menus_test
