// The three-lane road of the run as the entry glide meets it: over many
// seeds the car glides into each of its lanes about equally often.
#include <cmath>
#include <map>

#include "SceneGame.h"
#include "platform/core/GameObject.h"
#include "scenes/newgameplay/RunLayout.h"

namespace scenes_test {
namespace {

using namespace engine;
namespace layout = scenes::run_layout;

TEST(RunLanes, TheEntryGlideLandsInEveryLaneOfTheThreeLaneRoadAboutEquallyOften) {
  constexpr int kSeeds = 30;
  std::map<int, int> landed;  // lane index -> runs
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SceneGame game("NewGamePlay", static_cast<uint64_t>(seed));
    SceneGame::Seconds(3.2);
    const float x = GameObject::Find("PlayerCar")->transform.position().x;
    int lane = -1;
    for (int j = 0; j < 3; ++j) {
      if (std::abs(x - layout::kThreeLaneX[static_cast<size_t>(j)]) < 1e-3f) lane = j;
    }
    ASSERT_NE(lane, -1) << "seed " << seed << " ended between lanes at " << x;
    ++landed[lane];
  }
  // Equal shares are 10 each; a left lane drawn twice as often gets 15.
  for (int j = 0; j < 3; ++j) {
    EXPECT_GE(landed[j], 6) << "lane " << j;
    EXPECT_LE(landed[j], 14) << "lane " << j;
  }
}

}  // namespace
}  // namespace scenes_test
