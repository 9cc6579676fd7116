// The in-run gauges: the speedometer's label ring, the repair dial with its
// online damage rule, and the fill bars.
#include <cmath>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "platform/ui/Image.h"
#include "run/CarRepareometer.h"
#include "run/FixCar_BarScript1.h"
#include "run/FuelBarScript.h"
#include "run/FuelMeter.h"
#include "run/Fuelometer.h"
#include "run/SpeedometerTest.h"
#include "run/OnlineRepairHooks.h"
#include "run/Speedometer.h"

namespace run_test {
namespace {

// Adds a scene loader and hook cleanup to the run tests. The online repair hooks are static and
// outlive a test, while the lambdas put into them refer to the test's local variables, so they are
// cleared before the base class resets the engine. LoadScene steps two frames after loading so
// that the dials have set themselves up before they are checked.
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
    // The template stays among the children but is switched off, so the active check leaves it out
    // of the count.
    if (child->gameObject().name != "needle" && child->gameObject().activeSelf()) labels.push_back(child);
  }
  ASSERT_EQ(labels.size(), 11u);
  for (size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE("label " + std::to_string(i));
    // Eleven labels span 250 degrees in ten steps of 25: label 0 stands at 230, label 4 at 130 and
    // label 10 at -20.
    EXPECT_NEAR(labels[i]->eulerAngles().z, 230 - 25.0f * static_cast<float>(i), 1e-3);
    Transform* number = labels[i]->Find("speedText");
    EXPECT_EQ(number->gameObject().GetComponent<Text>()->text, std::to_string(20 * i));
    // The label itself is turned around the dial, so its number must be turned back to read
    // upright.
    EXPECT_NEAR(number->eulerAngles().z, 0, 1e-3);
  }
  EXPECT_FALSE(dial->transform.Find("speedLabelTemplate")->gameObject().activeSelf());
  // Later siblings are drawn on top, so the needle has to be moved behind the labels in the child
  // order.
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
  // The needle goes from -47 at no damage to 225 at full damage, a span of 272 degrees: 95 gives
  // -47 + 0.95 * 272 = 211.4. In the race each change reports the alert as on or off, and high
  // damage also ends the game; in the offline scene neither hook is called.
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
    // Set anew for each case, because TearDown at the end of the loop clears the hooks and these
    // locals end with the iteration.
    OnlineRepairHooks::AlertForNewFixCar = [&](bool on) { alerts.push_back(on); };
    OnlineRepairHooks::GameOverForNewFixCar = [&] { ++gameOvers; };

    // The bounds are passed as 100 and then 0, the other way round from most of the calls to the
    // angle dials below.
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

  // A value other than zero, so that the check after Reset shows it was really cleared.
  testmovecar::CarReparePersantage = 12;
  CarRepareometer::Reset();
  EXPECT_NEAR(needle.eulerAngles().z, 0, 1e-4);
  EXPECT_FLOAT_EQ(testmovecar::CarReparePersantage, 0);
}

TEST_F(GaugesTest, FillBarsStartFullAndFollowTheirValues) {
  LoadScene("Bars", [] {
    GameObject* fuel = GameObject::Create("FuelBar");
    fuel->AddComponent<Image>();
    // A maximum other than 100 shows that the bar divides by its own maximum: a value of 20 fills
    // 20 / 80 = 0.25.
    fuel->AddComponent<FuelBarScript>()->maxHealth = 80;
    GameObject* fix = GameObject::Create("FixCarBar");
    fix->AddComponent<Image>();
    fix->AddComponent<FixCar_BarScript1>();
  });
  Image* fuel = GameObject::Find("FuelBar")->GetComponent<Image>();
  Image* fix = GameObject::Find("FixCarBar")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(FuelBarScript::Fuel_Value, 80);
  EXPECT_FLOAT_EQ(FixCar_BarScript1::FixCar_Value, 100);
  EXPECT_FLOAT_EQ(fuel->fillAmount(), 1);
  EXPECT_FLOAT_EQ(fix->fillAmount(), 1);
  FuelBarScript::Fuel_Value = 20;
  FixCar_BarScript1::FixCar_Value = 40;
  // The bars read the static values during a frame, so a new value shows only after one has run.
  Frames(1);
  EXPECT_FLOAT_EQ(fuel->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(fix->fillAmount(), 0.4f);
}

// The angle-lerp dials turn from their low angle to their high one as the
// value goes from min to max, clamped at both ends; bounds may run backwards.
TEST_F(GaugesTest, AngleDialsTurnByTheClampedShareOfTheirRange) {
  LoadScene("Dials", [] {
    GameObject::Create("SpeedDial")->AddComponent<SpeedometerTest>();
    GameObject::Create("FuelDial")->AddComponent<FuelMeter>();
  });
  Transform& speed = GameObject::Find("SpeedDial")->transform;
  Transform& fuel = GameObject::Find("FuelDial")->transform;
  struct Case {
    float value, min, max;
    float speedAngle, fuelAngle;  // 212..-42 and 225..-47
  };
  // At 60 of 120 the share is one half: 212 - 127 = 85 and 225 - 136 = 89. With bounds 100 to 0
  // the value 25 is three quarters of the way: 212 - 190.5 = 21.5 and 225 - 204 = 21.
  const Case cases[] = {{0, 0, 120, 212, 225}, {60, 0, 120, 85, 89}, {300, 0, 120, -42, -47},
                        {-5, 0, 120, 212, 225}, {25, 100, 0, 21.5f, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SpeedometerTest::ChangeSpeedometerAngle(c.value, c.min, c.max);
    FuelMeter::ChangeFuelMeterAngle(c.value, c.min, c.max);
    // The remainder brings the difference into -180..180, so -42 and 318 count as the same angle.
    EXPECT_NEAR(std::remainder(speed.eulerAngles().z - c.speedAngle, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(fuel.eulerAngles().z - c.fuelAngle, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(FuelMeter::GetFuelMeterAngle() - c.fuelAngle, 360.0f), 0, 1e-3f);
  }
  // Setting the fuel dial's angle makes it the full mark.
  FuelMeter::SetFuelMeterAngle(10);
  EXPECT_NEAR(fuel.eulerAngles().z, 10, 1e-3f);
  // The value stands at its maximum, which would give -47 with the starting angles; 10 shows that
  // the full mark has moved.
  FuelMeter::ChangeFuelMeterAngle(1, 0, 1);
  EXPECT_NEAR(fuel.eulerAngles().z, 10, 1e-3f);
}

// The fuel dial's angles at empty and full are the same, so its needle and
// all its labels stand at 100 degrees.
TEST_F(GaugesTest, FuelDialLabelsAndNeedleAllStandAt100) {
  LoadScene("FuelDial", [] {
    GameObject* dial = GameObject::Create("Fuelometer");
    GameObject::Create("needle", &dial->transform);
    GameObject* labelTemplate = GameObject::Create("speedLabelTemplate", &dial->transform);
    GameObject::Create("speedText", &labelTemplate->transform)->AddComponent<Text>();
    dial->AddComponent<Fuelometer>();
  });
  GameObject* dial = GameObject::Find("Fuelometer");
  int labels = 0;
  for (Transform* child : dial->transform.children()) {
    // Skips the switched-off template, which is not one of the labels.
    if (!child->gameObject().activeSelf()) continue;
    EXPECT_NEAR(child->eulerAngles().z, 100, 1e-3f) << child->gameObject().name;
    // The needle shares the angle check but has no number, so it must not advance the count from
    // which the expected text is made (0, 10, up to 100).
    if (child->gameObject().name != "needle") {
      EXPECT_EQ(child->Find("speedText")->gameObject().GetComponent<Text>()->text, std::to_string(10 * labels));
      ++labels;
    }
  }
  // Without this count the loop would also pass on a dial that made no labels at all.
  EXPECT_EQ(labels, 11);
}

}  // namespace
}  // namespace run_test
