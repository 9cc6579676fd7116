// The run's car dressed from the garage's selection: picture, rider or
// driver, collider and smoke points.
#include "MenuGame.h"
#include "menus/CarSelectionPlayer.h"
#include "platform/physics/Colliders3D.h"
#include "platform/render/SpriteRenderer.h"

namespace menus_test {
namespace {

// Boots the run scene with a stored car and driver and reads the dressed car after 0.2 seconds:
// its picture, the driver child and the collider. Each case pairs a selection with the expected
// result, and an empty driver picture means that no active child may be found. A last test stores
// a car number that the garage does not have.
struct DressCase {
  const char* name;
  int car, driver;
  const char* driverPicture;  // "" when no driver shows
  Vector3 driverAt;
  float colliderWidth;  // in the picture's units: our 120 px cars are 9.6 wide
};

class DressedRun : public ::testing::TestWithParam<DressCase> {};

TEST_P(DressedRun, WearsTheSelection) {
  const DressCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "NewGamePlay",
                      .prefs = {"SelectedCarIS=int:" + std::to_string(c.car),
                                "DriverSelectedIS=int:" + std::to_string(c.driver)}});
  game.Play("[]", 0.2);
  GameObject* car = Active("PlayerCar");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<SpriteRenderer>()->sprite->path,
            "sprites/vehicles/player_car_" + std::to_string(c.car) + ".svg");
  // Active finds active objects only, so null stands for a hidden driver as well as for none.
  GameObject* driver = Active("PlayerCar/DriverSprite");
  if (*c.driverPicture) {
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetComponent<SpriteRenderer>()->sprite->path, c.driverPicture);
    EXPECT_EQ(driver->transform.localPosition, c.driverAt);
  } else {
    EXPECT_EQ(driver, nullptr);
  }
  // The collider is narrower than the picture: a car 9.6 wide gets 8.6, car 15 only 8.0, while the
  // depth is 2 in every case.
  EXPECT_FLOAT_EQ(car->GetComponent<BoxCollider>()->size.x, c.colliderWidth);
  EXPECT_FLOAT_EQ(car->GetComponent<BoxCollider>()->size.z, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, DressedRun,
    ::testing::Values(
        DressCase{"Car6WithDriver1", 6, 1, "resources/Sprites/_1/Driver-2.svg", {0, -1.5f, 0}, 8.6f},
        DressCase{"Bike2WithDriver3", 2, 3, "resources/Sprites/_3/Rider-3.svg", {0, 0.55f, 0}, 4.1f},
        DressCase{"Car12ShowsNoDriver", 12, 4, "", {}, 8.6f},
        DressCase{"Car15TakesItsOwnTrim", 15, 0, "", {}, 8.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// 42 is replaced by car 9, both in the selection the run uses and in the picture, and the log
// names the rejected number.
TEST(DressedRun, AStoredCarOutsideTheGarageDrivesTheFreeCar) {
  TempDir dir;
  MenuGame game(dir, {.scene = "NewGamePlay", .prefs = {"SelectedCarIS=int:42"}});
  game.Play("[]", 0.2);
  EXPECT_EQ(CarSelectionPlayer::PlayerSelectedCar, 9);
  EXPECT_EQ(Active("PlayerCar")->GetComponent<SpriteRenderer>()->sprite->path, "sprites/vehicles/player_car_9.svg");
  EXPECT_TRUE(LoggedContaining("stored car 42 is not in the garage"));
}

}  // namespace
}  // namespace menus_test
