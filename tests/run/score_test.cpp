// The run's score bookkeeping: shown values, banking once per scene
// instance, the best distance, and the banked-money label.
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "RunFixture.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "run/CurrentCoinText.h"
#include "support/RunGame.h"

namespace run_test {
namespace {

using prefs::Consts;
namespace keys = prefs::keys;

// The same score labels as in the car scene but no car or road, so distance and coins change only
// when a test sets them.
void BuildScoreScene() {
  auto* score = GameObject::Create("Score")->AddComponent<ScoreManager>();
  score->GameView_CurrentScore = Label("Distance");
  score->HighScore_DistanceText = Label("Best");
  score->CurrentScoreText = Label("FinalScore");
  score->AvilableMoneyScoreText = Label("Money");
  score->InScreen_CurrentAmountOfMoney = Label("Coins");
}

std::uint32_t BigEndian(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  // Bytes are widened as unsigned, since a signed char of 0x80 or more would fill the upper bits.
  // For example 00 00 10 00 gives 4096.
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The commits in a SQLite write-ahead log: frames of the current log (their
// salts match the header's) that end a transaction.
int CommitsIn(const std::filesystem::path& wal) {
  std::ifstream in(wal, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A log that is missing or shorter than its 32-byte header counts as no commits.
  if (bytes.size() < 32) return 0;
  // Each frame is a 24-byte header plus one page, whose size the log header holds at byte 8. Pages
  // of 4096 bytes make frames of 4120.
  const size_t frameSize = 24 + BigEndian(bytes, 8);
  int commits = 0;
  for (size_t frame = 32; frame + frameSize <= bytes.size(); frame += frameSize) {
    // SQLite reuses the log from its start under new salts, so frames of an earlier round can
    // remain behind the current ones and must not be counted. A nonzero size field marks the last
    // frame of a transaction.
    const bool current = bytes.compare(frame + 8, 8, bytes, 16, 8) == 0;
    if (current && BigEndian(bytes, frame + 4) != 0) ++commits;
  }
  return commits;
}

class ScoreTest : public RunTest {
 protected:
  static void LoadScore() {
    SceneManager::Register("Score", BuildScoreScene);
    SceneManager::LoadScene("Score");
    Frames(2);
  }
  static ScoreManager& Score() { return *ScoreManager::inst; }
};

TEST_F(ScoreTest, BanksTheRunOncePerSceneInstanceAndOnlyRaisesTheBest) {
  struct Case {
    int bestBefore, bestAfter;
  };
  // A distance of 37 beats the first best and stays below the second, covering both outcomes.
  for (const Case c : {Case{20, 37}, Case{50, 50}}) {
    SCOPED_TRACE("best before " + std::to_string(c.bestBefore));
    SetUp();
    PlayerPrefs::SetInt(Consts::Money, 10);
    PlayerPrefs::SetInt(Consts::HighScore, c.bestBefore);
    LoadScore();
    // Set after loading, because a new score instance resets its counters to zero.
    ScoreManager::CurrentDistanceTraveled = 37;
    ScoreManager::CoinCollectedCounter = 4;
    Frames(1);
    EXPECT_EQ(Score().GameView_CurrentScore->text, "37");
    EXPECT_EQ(Score().InScreen_CurrentAmountOfMoney->text, "4");
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), 10) << "nothing is banked while driving";

    PlayerPrefs::SetString(keys::IsGameOverHappened, "true");
    Frames(1);
    // The final score is twice the distance of 37. The 4 coins do not enter it.
    EXPECT_EQ(Score().CurrentScoreText->text, "74");
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Distance), 37);
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), 14);
    EXPECT_EQ(Score().AvilableMoneyScoreText->text, "14");
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::HighScore), c.bestAfter);
    EXPECT_EQ(Score().HighScore_DistanceText->text, std::to_string(c.bestAfter));

    // A changed coin count exposes a second banking, which would lift the money from 14 to 20.
    ScoreManager::CoinCollectedCounter = 6;
    Frames(5);
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), 14) << "a later frame does not bank again";

    // A reload (a continue) is a new instance: it starts from zero and, with
    // the run still stopped, banks its empty run at once.
    SceneManager::LoadScene("Score");
    Frames(2);
    EXPECT_EQ(ScoreManager::CoinCollectedCounter, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), 14);
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::Distance), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Consts::HighScore), c.bestAfter);
    // One game is counted per scene instance, the first load and the reload. SetUp drops the
    // stored values, so the second case also ends at 2.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GamesPlayed), 2);
    TearDown();
  }
}

TEST_F(ScoreTest, StartAndBankingAreOneCommitEach) {
  TempDir profile;
  PlayerPrefs::Open(profile.path());
  PlayerPrefs::SetInt(Consts::Money, 10);
  PlayerPrefs::SetInt(Consts::HighScore, 20);
  const auto wal = profile.path() / "prefs.db-wal";
  // The baseline is taken after the two writes above, so only later commits count in the
  // differences.
  const int before = CommitsIn(wal);
  LoadScore();
  EXPECT_EQ(CommitsIn(wal), before + 1) << "games played and the online copies";

  ScoreManager::CurrentDistanceTraveled = 37;
  ScoreManager::CoinCollectedCounter = 4;
  PlayerPrefs::SetString(keys::IsGameOverHappened, "true");
  Frames(1);
  // The three are the start's commit, the flag written by the test and the banking. Coins,
  // distance and best must share one transaction, so that an interruption cannot save some of them
  // without the others.
  EXPECT_EQ(CommitsIn(wal), before + 3) << "the stop flag, then coins, distance and best together";

  // Commits have to be counted before this point, because SQLite normally removes the log when the
  // last connection closes. Reopening makes the checks below read what reached the disk.
  PlayerPrefs::Close();
  PlayerPrefs::Open(profile.path());
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), 14);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Distance), 37);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::HighScore), 37);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::GamesPlayed), 1);
}

TEST_F(ScoreTest, FullWalletAndCountersStayAtTheTop) {
  // There is room for only 2 of the 4 coins collected below. A plain int addition would overflow,
  // which is undefined, so the sum has to stop at INT_MAX.
  PlayerPrefs::SetInt(Consts::Money, INT_MAX - 2);
  PlayerPrefs::SetInt(keys::GamesPlayed, INT_MAX);
  LoadScore();
  EXPECT_EQ(ScoreManager::GamesPlayed, INT_MAX);
  ScoreManager::CoinCollectedCounter = 4;
  PlayerPrefs::SetString(keys::IsGameOverHappened, "true");
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt(Consts::Money), INT_MAX);
  EXPECT_EQ(Score().AvilableMoneyScoreText->text, std::to_string(INT_MAX));
  EXPECT_EQ(PlayerPrefs::GetInt(keys::GamesPlayed), INT_MAX);
}

TEST_F(ScoreTest, StartCopiesTheOnlineCountersUnderTheProfileNames) {
  // Different numbers, so copying the two counters to each other's names would fail.
  PlayerPrefs::SetInt(keys::WinCounter, 3);
  PlayerPrefs::SetInt(keys::DefetedCounter, 5);
  LoadScore();
  EXPECT_EQ(PlayerPrefs::GetInt(keys::GamesWin), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::GamesDefetes), 5);
  EXPECT_EQ(ScoreManager::GamesPlayed, 1);
}

TEST_F(ScoreTest, GameOverClearsOneObjectPerTagAndStopsAtTheFirstMissingTag) {
  LoadScore();
  // The player stands off the origin so the check can tell that only its z changes, from 0 to -2.
  GameObject* player = GameObject::Create("Player");
  player->SetTag(run_tags::Player);
  player->transform.localPosition = {1, 2, 0};
  player->AddComponent<Animator>();
  // Two traffic cars show that one call removes a single object per tag. The gas can is left out
  // on purpose: the search ends there and never reaches the oil spot.
  for (const char* tag : {run_tags::TrafficCar, run_tags::TrafficCar, run_tags::BarrelCan, run_tags::OilSpot}) {
    GameObject::Create(tag)->SetTag(tag);
  }
  ScoreManager::GameOver();
  Frames(1);
  EXPECT_EQ(player->transform.position(), (Vector3{1, 2, -2}));
  EXPECT_TRUE(player->GetComponent<Animator>()->applyRootMotion);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag(run_tags::TrafficCar).size(), 1u);
  EXPECT_EQ(GameObject::FindWithTag(run_tags::BarrelCan), nullptr);
  // No gas can: the oil spot after it is left.
  EXPECT_NE(GameObject::FindWithTag(run_tags::OilSpot), nullptr);
}

TEST_F(ScoreTest, CoinLabelShowsTheBankedMoneyWheneverItIsShown) {
  PlayerPrefs::SetInt(Consts::Money, 120);
  LoadScore();
  auto* label = GameObject::Create("Wallet")->AddComponent<Text>();
  label->gameObject().AddComponent<CurrentCoinText>();
  Frames(1);
  EXPECT_EQ(label->text, "120");
  label->gameObject().SetActive(false);
  PlayerPrefs::SetInt(Consts::Money, 70);
  // No frame is stepped before the next check, so the label must refresh while it is being
  // activated and not in a later update.
  label->gameObject().SetActive(true);
  EXPECT_EQ(label->text, "70");
}

}  // namespace
}  // namespace run_test
