// The in-run coin animation that plays on every third tick of its timer.
#include "PopulationFixture.h"
#include "platform/ui/SkeletonGraphic.h"
#include "population/CoinTurn_X_Times.h"

namespace population_test {
namespace {

using CoinTurnTest = RunTest;

// Loads a scene with one skeleton icon, runs frames up to set game times and compares the tick
// counter and the current animation at each of them. Each time lies 0.1 s after a tick, so that
// the tick has surely run when its effect is read.
TEST_F(CoinTurnTest, PlaysEveryThirdTickOfThirteenPointThreeSecondsAndClearsAtTheNext) {
  LoadScene("Hud", [] {
    GameObject* icon = GameObject::Create("CoinIcon");
    auto* skeleton = icon->AddComponent<SkeletonGraphic>();
    skeleton->state.animations = {{"animation", {"sprites/items/coin.svg", "sprites/items/coin.svg"}, 12}};
    icon->AddComponent<CoinTurn_X_Times>()->skeletonGraphic = skeleton;
  });
  auto& skeleton = *GameObject::Find("CoinIcon")->GetComponent<SkeletonGraphic>();
  auto& turn = *GameObject::Find("CoinIcon")->GetComponent<CoinTurn_X_Times>();
  struct Step {
    double until;  // game time
    int repeateTimes;
    bool playing;
  };
  // The third tick, at 39.9 s, puts the counter back to 0 and plays; the fourth, at 53.2 s, counts
  // to 1 and ends the animation.
  const Step steps[] = {{13.4, 1, false}, {26.7, 2, false}, {40.0, 0, true}, {53.3, 1, false}, {79.9, 0, true}};
  for (const Step& step : steps) {
    while (Time::time() < step.until) Frames(1);
    SCOPED_TRACE(step.until);
    EXPECT_EQ(turn.repeateTimes, step.repeateTimes);
    EXPECT_EQ(skeleton.state.CurrentAnimation(0) == "animation", step.playing);
  }
}

}  // namespace
}  // namespace population_test
