/*
 * Checks that the leaderboard panel fills its top places and its list from a fetched board, and
 * that the shared kit returns to its earlier game once the panel is destroyed. Each test puts
 * players on the board first, then builds the panel, which fetches without being told to. The
 * answer arrives some frames later, so the tests step frames until a label changes before they
 * assert. Labels are read by child position, so the assertions rest on the order in which Row
 * creates the children.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "social/BackendFixture.h"
#include "social/UnnyNet_Manager.h"

using namespace engine;

namespace {

// A row: children rank, name, score (labels) and avatar (image).
GameObject* Row(const std::string& name, Transform* parent = nullptr, bool asTemplate = false) {
  GameObject* row = asTemplate ? GameObject::CreateTemplate(name, parent) : GameObject::Create(name, parent);
  for (const char* part : {"Rank", "Name", "Score"}) {
    // The dash marks a label nobody has written yet: tests wait for it to go, or expect it to stay
    // where there is no player.
    GameObject::Create(part, &row->transform)->AddComponent<Text>()->text = "-";
  }
  GameObject::Create("Avatar", &row->transform)->AddComponent<Image>();
  return row;
}

// Takes children 0 to 2 only; child 3 is the avatar, which has an Image and no Text.
std::string Label(GameObject& row, int child) {
  return row.transform.GetChild(child).gameObject().GetComponent<Text>()->text;
}

class UnnyNetManagerTest : public BackendTest {
 protected:
  UnnyNet_Manager* Panel() {
    auto* m = GameObject::Create("Leaders")->AddComponent<UnnyNet_Manager>();
    for (int i = 0; i < 3; ++i) m->Top3[static_cast<size_t>(i)] = Row("Top" + std::to_string(i));
    m->newRecord = Row("RowTemplate", nullptr, true);
    m->recordsHolder = GameObject::Create("Records");
    m->MyRecord = Row("Me");
    return m;
  }
  // Two players on the development game's board.
  void TwoPlayers() {
    AddPlayer("Mona", 80, "Leaderboard", kDevGameId, kDevKey);
    AddPlayer("Ali", 30, "Leaderboard", kDevGameId, kDevKey);
  }
};

TEST_F(UnnyNetManagerTest, FewerThanThreeRecordsFillOnlyThePlacesThatExist) {
  TwoPlayers();
  UnnyNet_Manager* m = Panel();
  // Waits on index 1, the last place two players can fill; index 2 would never change.
  ASSERT_TRUE(FramesUntil([&] { return Label(*m->Top3[1], 1) != "-"; }));
  EXPECT_EQ(Label(*m->Top3[0], 0), "1");
  EXPECT_EQ(Label(*m->Top3[0], 1), "Mona");
  EXPECT_EQ(Label(*m->Top3[0], 2), "80");
  EXPECT_EQ(Label(*m->Top3[1], 1), "Ali");
  for (int child = 0; child < 3; ++child) EXPECT_EQ(Label(*m->Top3[2], child), "-");
  EXPECT_TRUE(Logged("NAME = Mona ; rank = 1 score = 80 ; player_id = "));
}

TEST_F(UnnyNetManagerTest, AnotherListReplacesTheRowsInsteadOfAddingASecondSet) {
  TwoPlayers();
  UnnyNet_Manager* m = Panel();
  ASSERT_TRUE(FramesUntil([&] { return Label(*m->Top3[0], 1) == "Mona"; })) << "started";
  Transform& rows = m->recordsHolder->transform;
  for (int fetch = 0; fetch < 2; ++fetch) {
    m->GetLeaders();
    // The rows of the earlier fetch could already meet the condition below, so a frame passes
    // first.
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return rows.childCount() == 2 && Label(rows.GetChild(0).gameObject(), 1) == "Mona"; }));
    // Gives a late second set time to appear; added to the old rows it would make four.
    Frames(2);
    EXPECT_EQ(rows.childCount(), 2) << "fetch " << fetch;
  }
  EXPECT_EQ(Label(rows.GetChild(1).gameObject(), 1), "Ali");
  EXPECT_EQ(rows.GetChild(0).gameObject().transform.localScale.y, 1.2f);
}

// The panel starts the one kit of the game on the development game; once
// its scene is left, the menu's reports must reach the production board.
TEST_F(UnnyNetManagerTest, LeavingThePanelPutsTheKitBackOnTheGameItWasOn) {
  TwoPlayers();
  StartKit();
  SignIn("Racer");
  UnnyNet_Manager* m = Panel();
  ASSERT_TRUE(FramesUntil([&] { return Label(*m->Top3[0], 1) == "Mona"; }));
  EXPECT_EQ(Kit().StartedWith()->gameId, kDevGameId);

  Destroy(m->gameObject());
  Frames(2);
  ASSERT_TRUE(Kit().StartedWith());
  EXPECT_EQ(Kit().StartedWith()->gameId, kGameId);
  Kit().ReportLeaderboardScore("Tarmacrush", 432, "");
  ASSERT_TRUE(FramesUntil([&] { return Kit().signedIn(); }));
  bool reported = false;  // the report is sent without an answer awaited
  for (int tries = 0; tries < 100 && !reported; ++tries) {
    auto board = Board();
    // The board stays empty until the report arrives, so emptiness is tested before the first
    // record is read.
    reported = !board.data.records.empty() && board.data.records[0].score == 432;
  }
  EXPECT_TRUE(reported);
}

}  // namespace
