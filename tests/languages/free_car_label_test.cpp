// The Arabic "free" label belongs to the free car (9), not to the first page
// of the car picker (car 0, which costs coins): the picker tells the menu's
// language managers where it stands, and its price line reads "free" only
// on the free car.
#include "localisation/FixedLabels.h"
#include "menus/GarageGame.h"
#include "platform/text/ArabicShaper.h"

namespace languages_test {
namespace {

using namespace menus_test;

TEST(FreeCarLabel, ShowsOnTheFreeCarAndNotOnTheFirstPage) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({"Current_Language=string:Arabic"}));
  EXPECT_FALSE(localisation::CarPickerShowsTheFreeCar()) << "no car picker has started";
  OpenShop(game);
  const std::string free = engine::ShapeArabicLine("مجاناً");
  auto price = [] { return Active(std::string(kShop) + "NameLine/ItemPrice")->GetComponent<Text>()->text; };
  ASSERT_EQ(CarPage(), 0);
  EXPECT_FALSE(localisation::CarPickerShowsTheFreeCar());
  EXPECT_EQ(price(), "150");
  for (int page = 1; page <= 9; ++page) game.Play(R"([{"click":"NextCar_Btn"}])", 0.6);
  ASSERT_EQ(CarPage(), 9);
  EXPECT_TRUE(localisation::CarPickerShowsTheFreeCar());
  EXPECT_EQ(price(), free);
  game.Play(R"([{"click":"NextCar_Btn"}])", 0.6);
  EXPECT_FALSE(localisation::CarPickerShowsTheFreeCar());
  EXPECT_NE(price(), free);
}

}  // namespace
}  // namespace languages_test
