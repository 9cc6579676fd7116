// The garage's paging as a finger drives it: quick swipes turn one page,
// other drags settle on the nearest page, and the page layout.
#include "GarageGame.h"
#include "menus/ScrollSnapRectOrigin.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/kit/SceneKit.h"

namespace menus_test {
namespace {

// Plays swipes and button taps on the shop's car pager and compares the page reached, and the
// container's resting position, with the pager's own pagePositions. The shop tests open the shop
// before they reach the pager through the static ScrollSnapRect::scrollSnapRect. The last two
// tests have PlainPager build a bare pager under the menu's canvas, to reach cases such as no
// pages or too many icons. A snap runs over several frames while lerp is true, so positions are
// compared only after enough time has been played.
struct SwipeCase {
  const char* name;
  float units;  // positive: towards the next page
  double seconds;
  int page;
};

class GaragePagerSwipe : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(GaragePagerSwipe, LandsOnItsPage) {
  const SwipeCase& c = GetParam();
  TempDir dir;
  MenuGame game(dir, GarageSetup({}));
  OpenShop(game);
  // Play goes on for 1.2 seconds after the finger lifts. The snap has to end in that time, or the
  // checks below would read a container that is still moving.
  game.Play(Swipe("CarScrollView", c.units, c.seconds), c.seconds + 1.2);
  EXPECT_EQ(CarPage(), c.page);
  const ScrollSnapRect& cars = *ScrollSnapRect::scrollSnapRect;
  EXPECT_FALSE(cars.lerp) << "the snap has settled";
  EXPECT_EQ(cars.container->anchoredPosition, cars.pagePositions[static_cast<size_t>(c.page)]);
}

// Pages lie 720 units apart. A slow 200 is under half a page and falls back to page 0, and 1500 is
// about 2.08 pages, so page 2 is nearest. The quick 800 is beyond the fast swipe limit of 720 and
// lands on page 1 only because 800 / 720 is about 1.11.
INSTANTIATE_TEST_SUITE_P(
    Swipes, GaragePagerSwipe,
    ::testing::Values(SwipeCase{"AQuickShortSwipeTurnsOnePage", 200, 0.15, 1},
                      SwipeCase{"TheSameSwipeDoneSlowlySettlesBack", 200, 0.5, 0},
                      SwipeCase{"ASlowLongDragSettlesOnTheNearestPage", 1500, 0.8, 2},
                      SwipeCase{"AQuickSwipeOfAWholePageIsNotAFastSwipe", 800, 0.15, 1},
                      SwipeCase{"AQuickSwipeBackOnTheFirstPageStaysThere", -200, 0.15, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GaragePager, TheCarPickerLaysNineteenPagesAcrossItsViewport) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({}));
  OpenShop(game);
  const ScrollSnapRect& cars = *ScrollSnapRect::scrollSnapRect;
  ASSERT_EQ(cars.pagePositions.size(), 19u);
  EXPECT_EQ(cars.fastSwipeThresholdMaxLimit, 720);
  // 19 pages of 720 make 13680. Page i is centred at 6480 - 720 * i, so page 0 is at 6480 and page
  // 18 at 6480 - 12960 = -6480.
  EXPECT_EQ(cars.container->sizeDelta.x, 13680);
  EXPECT_EQ(cars.pagePositions[0], Vector2(6480, 0));
  EXPECT_EQ(cars.pagePositions[1], Vector2(5760, 0));
  EXPECT_EQ(cars.pagePositions[18], Vector2(-6480, 0));
  EXPECT_EQ(cars.previousPageSelectionIndex, 0) << "the first page's icon is lit";
}

TEST(GaragePager, ANewDragStopsASnapWhereItIs) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({}));
  OpenShop(game);
  ScrollSnapRect& cars = *ScrollSnapRect::scrollSnapRect;
  game.Play(R"([{"click":"NextCar_Btn"}])", 0.05);
  // After 0.05 seconds the snap must still be under way, otherwise the rest of the test would
  // prove nothing.
  ASSERT_TRUE(cars.lerp);
  cars.OnBeginDrag({});
  const Vector2 stopped = cars.container->anchoredPosition;
  // No OnEndDrag follows, so nothing starts a new snap. A snap left running would move the
  // container in these 0.3 seconds.
  game.Play("[]", 0.3);
  EXPECT_FALSE(cars.lerp);
  EXPECT_EQ(cars.container->anchoredPosition, stopped);
}

// A pager built at run time under the menu's canvas, `pages` pages and
// `icons` page icons.
SnapPager& PlainPager(int pages, int icons) {
  // The canvas comes from the loaded menu and is dereferenced unchecked, so a MenuGame must be
  // running before this is called.
  GameObject* canvas = GameObject::Find("MenuCanvas");
  GameObject* view = scenes::kit::Panel("TestPager", *canvas, {}, {}, {720, 400}, Color::white());
  view->AddComponent<RectMask2D>();
  GameObject* content = GameObject::Create("Pages", &view->transform);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = scenes::kit::Rect(*content, {}, {}, {0, 0});
  scroll->vertical = false;
  for (int i = 0; i < pages; ++i) scenes::kit::Panel("Page", *content, {}, {}, {300, 300}, Color::white());
  GameObject* iconRow = GameObject::Create("Icons", &view->transform);
  for (int i = 0; i < icons; ++i) scenes::kit::Panel("Icon", *iconRow, {}, {}, {20, 20}, Color::white());
  // The pager is added once its pages and icons exist. Its sprites and icon row are set before a
  // frame runs, and callers play 0.1 seconds before they use it.
  auto* pager = view->AddComponent<ScrollSnapRectOrigin>();
  pager->unselectedPage = pager->selectedPage = Sprite::Load(scenes::kit::SpritePath("garage", "page_dot"));
  pager->pageSelectionIcons = iconRow;
  return *pager;
}

TEST(GaragePager, APagerWithoutPagesStaysEmptyAndInert) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({}));
  SnapPager& pager = PlainPager(0, 0);
  game.Play("[]", 0.1);
  pager.NextScreen();
  pager.PreviousScreen();
  // Page 3 does not exist here. Turning, jumping and dragging must all cope with an empty
  // pagePositions.
  pager.SetPage(3);
  pager.OnBeginDrag({});
  pager.OnDrag({});
  pager.OnEndDrag({});
  game.Play("[]", 0.1);
  EXPECT_EQ(pager.currentPage(), 0);
  EXPECT_FALSE(pager.lerp);
  EXPECT_EQ(pager.GetNearestPage(), 0);
}

TEST(GaragePager, IconsThatDoNotMatchThePagesAreLeftOutAndThePagerStillTurns) {
  TempDir dir;
  MenuGame game(dir, GarageSetup({}));
  SnapPager& pager = PlainPager(2, 3);
  game.Play("[]", 0.1);
  // Three icons for two pages: the mismatch is logged once and showPageSelection is switched off,
  // while turning pages does not depend on the icons.
  EXPECT_EQ(Logged("Different count of pages and selection icons - will not show page selection"), 1);
  EXPECT_FALSE(pager.showPageSelection);
  pager.NextScreen();
  game.Play("[]", 1);
  EXPECT_EQ(pager.currentPage(), 1);
  EXPECT_EQ(pager.container->anchoredPosition, pager.pagePositions[1]);
}

}  // namespace
}  // namespace menus_test
