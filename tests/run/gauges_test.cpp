// The in-run gauges: the speedometer's label ring, the repair dial with its
// online damage rule, and the fill bars.
#include <string>
#include <vector>

#include "RunFixture.h"
#include "platform/ui/Image.h"
#include "run/CarRepareometer.h"
#include "run/FuelBarScript.h"
#include "run/OnlineRepairHooks.h"
#include "run/Speedometer.h"

namespace run_test {
namespace {

class GaugesTest : public RunTest {
 protected:
  void TearDown() override {
    OnlineRepairHooks::AlertForNewFixCar = nullptr;
    OnlineRepairHooks::GameOverForNewFixCar = nullptr;
    RunTest::TearDown();
  }
  static void LoadScene(const std::string& name, std::function<void()> build) {
    SceneManager::Register(name, std::move(build));
    SceneManager::LoadScene(name);
    Frames(2);
  }
};

TEST_F(GaugesTest, SpeedometerRingHasElevenUprightLabelsFrom230DownToMinus20) {
  LoadScene("Dial", [] {
    GameObject* dial = GameObject::Create("Speedometer");
    GameObject::Create("needle", &dial->transform);
    GameObject* labelTemplate = GameObject::Create("speedLabelTemplate", &dial->transform);
    GameObject::Create("speedText", &labelTemplate->transform)->AddComponent<Text>();
    dial->AddComponent<Speedometer>();
  });
  GameObject* dial = GameObject::Find("Speedometer");
  ASSERT_NE(dial, nullptr);

  std::vector<Transform*> labels;
  for (Transform* child : dial->transform.children()) {
    if (child->gameObject().name != "needle" && child->gameObject().activeSelf()) labels.push_back(child);
  }
  ASSERT_EQ(labels.size(), 11u);
  for (size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i));
    EXPECT_NEAR(labels[i]->eulerAngles().z, 230 - 25.0f * static_cast<float>(i), 1e-3);
    Transform* number = labels[i]->Find("speedText");
    EXPECT_EQ(number->gameObject().GetComponent<Text>()->text, std::to_string(20 * i));
    EXPECT_NEAR(number->eulerAngles().z, 0, 1e-3);
  }
  EXPECT_FALSE(dial->transform.Find("speedLabelTemplate")->gameObject().activeSelf());
  EXPECT_EQ(dial->transform.children().back()->gameObject().name, "needle") << "drawn over the labels";
  EXPECT_FLOAT_EQ(dial->transform.Find("needle")->eulerAngles().z, 230);
}

TEST_F(GaugesTest, RepairDialTurnsByDamageAndRaisesTheOnlineAlertsOnlyInTheRace) {
  struct Case {
    const char* scene;
    float damage;
    float angle;
    std::vector<bool> alerts;
    int gameOvers;
  };
  const Case cases[] = {
      {"NewGamePlay", 95, 211.4f, {}, 0},
      {"MultiplayerScene", 50, 89, {false}, 0},
      {"MultiplayerScene", 80, 170.6f, {true}, 0},
      {"MultiplayerScene", 95, 211.4f, {true}, 1},
      {"MultiplayerScene", 130, 225, {true}, 1},  // past the bounds the needle stays at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.damage));
    SetUp();
    LoadScene(c.scene, [] { GameObject::Create("RepairDial")->AddComponent<CarRepareometer>(); });
    std::vector<bool> alerts;
    int gameOvers = 0;
    OnlineRepairHooks::AlertForNewFixCar = [&](bool on) { alerts.push_back(on); };
    OnlineRepairHooks::GameOverForNewFixCar = [&] { ++gameOvers; };

    CarRepareometer::ChangeCarRepareometerAngle(c.damage, 100, 0);
    EXPECT_NEAR(CarRepareometer::carRepareometer->transform().eulerAngles().z, c.angle, 1e-3);
    EXPECT_EQ(alerts, c.alerts);
    EXPECT_EQ(gameOvers, c.gameOvers);
    TearDown();
  }
}

TEST_F(GaugesTest, RepairDialStandsAtMinus47WithoutDamageAndResetPutsItAtZero) {
  LoadScene("NewGamePlay", [] { GameObject::Create("RepairDial")->AddComponent<CarRepareometer>(); });
  Transform& needle = CarRepareometer::carRepareometer->transform();
  CarRepareometer::ChangeCarRepareometerAngle(0, 100, 0);
  EXPECT_FLOAT_EQ(needle.eulerAngles().z, -47);

  testmovecar::CarReparePersantage = 12;
  CarRepareometer::Reset();
  EXPECT_NEAR(needle.eulerAngles().z, 0, 1e-4);
  EXPECT_FLOAT_EQ(testmovecar::CarReparePersantage, 0);
}

TEST_F(GaugesTest, FuelBarStartsFullAndFollowsItsValue) {
  LoadScene("Bars", [] {
    GameObject* bar = GameObject::Create("FuelBar");
    bar->AddComponent<Image>();
    bar->AddComponent<FuelBarScript>()->maxHealth = 80;
  });
  Image* bar = GameObject::Find("FuelBar")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(FuelBarScript::Fuel_Value, 80);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  FuelBarScript::Fuel_Value = 20;
  Frames(1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace run_test
