// The race's clock, energy meter and game over, in a small "MultiplayerScene"
// built in the test process (no room: this phone races alone).
#include <gtest/gtest.h>

#include <string>

#include "menus/CarGameObjectHolder.h"
#include "online/MultiplayerGameController.h"
#include "online/PhotonPlayerMovement.h"
#include "online/Photon_SceneManager.h"
#include "online/Photon_ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "prefs/Keys.h"
#include "run/CarRepareometer.h"

namespace {

using namespace engine;
namespace keys = prefs::keys;

// Frame length passed to the engine on every step, so a simulated second takes about 60 calls.
constexpr float kFrame = 1.0f / 60.0f;
void Seconds(double seconds) {
  // The deadline is in unscaled time, so a changed time scale does not alter how many frames a
  // wait takes. The 1e-9 margin below keeps rounding in the summed frame times from adding an
  // extra frame.
  const double until = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < until - 1e-9) Engine::Frame(kFrame);
}
Text* Label(const std::string& name, GameObject* parent = nullptr) {
  return GameObject::Create(name, parent ? &parent->transform : nullptr)->AddComponent<Text>();
}
Image* Picture(const std::string& name) { return GameObject::Create(name)->AddComponent<Image>(); }

// Builds the objects and fills in the public references by hand. The game over labels are children
// of the panel, so hiding or showing the panel takes them with it.
void BuildRaceScene() {
  GameObject::Create("MultiplayerGameController")->AddComponent<MultiplayerGameController>();
  auto* holder = GameObject::Create("CarGameObjectHolder")->AddComponent<CarGameObjectHolder>();
  GameObject* panel = GameObject::Create("GameOverPanel");
  holder->GameOverPanel = panel;
  holder->GameShowenCounter = GameObject::Create("InRunDisplay");
  auto* score = GameObject::Create("Photon_ScoreManager")->AddComponent<Photon_ScoreManager>();
  score->GameView_CurrentScore = Label("Distance");
  score->InScreen_CurrentAmountOfMoney = Label("Money");
  score->HighScore_DistanceText = Label("Best", panel);
  score->CurrentScoreText = Label("Score", panel);
  score->AvilableMoneyScoreText = Label("Balance", panel);
  score->Photon_CurrentScoreText = Label("OpponentScore", panel);
  score->Photon_PlayerName = Label("OpponentName", panel);
  score->GameOverText = Label("GameOverText", panel);
  // The panel starts hidden, so finding it active later proves that the end of the race opened it.
  panel->SetActive(false);
  auto* scene = GameObject::Create("Photon_SceneManager")->AddComponent<Photon_SceneManager>();
  scene->NewEnergyCycle = Picture("EnergyCycle");
  scene->NewEnergyMeaterCell = Picture("EnergyBar");
  scene->AlertEnergyImage = Picture("AlertEnergy");
  scene->AlertFixCarImage = Picture("AlertFixCar");
  GameObject::Create("DamageDial")->AddComponent<CarRepareometer>();
  GameObject::Create("PlayerCar")->SetTag("Player");
}

class RaceSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    PlayerPrefs::Close();
    SceneManager::Register("MultiplayerScene", BuildRaceScene);
  }
  // An error-level log line fails a test even when its own checks passed. EXPECT lets the loop go
  // on, so the reset below still runs after a failure.
  void TearDown() override {
    for (const LogLine& line : Debug::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.message;
    Engine::Reset();
    PlayerPrefs::Close();
  }
  // A load takes effect only at the end of a frame. The 0.1 s, about six frames, lets the scene
  // exist before a test reaches for its objects through inst.
  static void LoadRace() {
    SceneManager::LoadScene("MultiplayerScene");
    Seconds(0.1);
  }
  // Counts log lines, not occurrences: a line containing the text twice still adds one.
  static int Logged(const std::string& part) {
    int n = 0;
    for (const LogLine& line : Debug::Lines()) n += line.message.find(part) != std::string::npos;
    return n;
  }
  // Valid only after LoadRace, since it goes through the scene manager's inst.
  static Image& Bar() { return *Photon_SceneManager::inst->NewEnergyMeaterCell; }
};

TEST_F(RaceSceneTest, TheMeterDrainsByTheFuelClassAndTheRaceEndsOnceWhenItIsEmpty) {
  // Stored before the load, so the race starts with this fuel class.
  PlayerPrefs::SetInt(keys::FulePowerValue_Order, 2);
  LoadRace();
  const float before = Bar().fillAmount();
  Seconds(1);  // 50 physics steps at 0.07 hundredths each
  // The expected drain is 50 * 0.0007 = 0.035. The tolerance of 0.0008 is just over one step, so
  // 49 or 51 steps also pass.
  EXPECT_NEAR(before - Bar().fillAmount(), 50 * 0.0007f, 0.0008f);

  Bar().SetFillAmount(0.3f);
  Seconds(0.05);
  EXPECT_TRUE(Photon_SceneManager::inst->AlertEnergyImage->gameObject().activeSelf()) << "low energy shows its alert";
  // Half a second is about 25 physics steps and drains some 0.0175, which would leave about 0.034.
  // The race is therefore expected to end while the bar is still above zero.
  Bar().SetFillAmount(0.051f);
  Seconds(0.5);
  EXPECT_EQ(PlayerPrefs::GetString(keys::IsGameOverHappened), "true");
  // Read after the end, as the reference for the check that three more seconds add no distance.
  const int distance = Photon_ScoreManager::CurrentDistanceTraveled;
  // Damage past the end mark after the end changes nothing more.
  CarRepareometer::ChangeCarRepareometerAngle(95, 100, 0);
  Seconds(3);
  EXPECT_TRUE(CarGameObjectHolder::inst->GameOverPanel->activeSelf());
  EXPECT_EQ(Logged("The race is over"), 1);
  EXPECT_EQ(Logged("GameOverCoro"), 1);
  EXPECT_EQ(Photon_ScoreManager::CurrentDistanceTraveled, distance) << "the clock stops at the race's end";
  // The panel shows twice the distance: 4 travelled would read "8".
  EXPECT_EQ(Photon_ScoreManager::inst->CurrentScoreText->text, std::to_string(2 * distance));
}

TEST_F(RaceSceneTest, EveryDialChangePastTheEndMarkEndsTheRaceOnlyOnce) {
  LoadRace();
  // Set after LoadRace, because starting a race puts this value back to 0.
  CarGameObjectHolder::CarReparePersantage = 95;
  for (int hit = 0; hit < 3; ++hit) {
    CarRepareometer::ChangeCarRepareometerAngle(CarGameObjectHolder::CarReparePersantage, 100, 0);
    // Running frames between the hits gives each one the chance to start its own game over, which
    // the counts below would reveal.
    Seconds(0.2);
  }
  EXPECT_EQ(PlayerPrefs::GetString(keys::IsGameOverHappened), "true");
  Bar().SetFillAmount(0.01f);  // and then the meter runs dry
  Seconds(3);
  EXPECT_EQ(Logged("The race is over"), 1);
  EXPECT_EQ(Logged("GameOverCoro"), 1);
  EXPECT_EQ(Logged("Sent the final score"), 0) << "alone, there is no one to send it to";
}

TEST_F(RaceSceneTest, ARaceStartsCleanAfterAnEarlierOneInTheSameProcess) {
  // These statics and preferences outlive a scene, so they are dirtied before the load and the
  // race itself has to put them back.
  Time::timeScale = 1.5f;  // a speed-up the last race picked up
  PlayerPrefs::SetInt(keys::EnimeCarNumber, 5);
  PlayerPrefs::SetFloat(keys::ObstaclesPosition, 2.64f);
  CarGameObjectHolder::CarReparePersantage = 60;
  PhotonPlayerMovement::Movement_Direction = "R";
  PhotonPlayerMovement::IsDownR = true;
  Photon_ScoreManager::CurrentDistanceTraveled = 33;
  LoadRace();
  EXPECT_EQ(Time::timeScale, 1.0f);
  // The default of -1 tells a stored 0 from a key that is absent.
  EXPECT_EQ(PlayerPrefs::GetInt(keys::EnimeCarNumber, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat(keys::ObstaclesPosition, -1), 0);
  EXPECT_EQ(CarGameObjectHolder::CarReparePersantage, 0);
  EXPECT_EQ(PhotonPlayerMovement::Movement_Direction, "N");
  EXPECT_FALSE(PhotonPlayerMovement::IsDownR);
  // LoadRace has already run 0.1 s of the race, so the check allows anything below 1. A distance
  // carried over from 33 would fail.
  EXPECT_LT(Photon_ScoreManager::CurrentDistanceTraveled, 1);
}

}  // namespace
