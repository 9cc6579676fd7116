// A full-screen ad over a run: the run stands still behind it and the
// player's finger does not reach the car; closing the ad lets it go on.
#include "SceneGame.h"
#include "monetisation/GoogleAdMobController.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "population/Enimey_SpawnerMode2.h"
#include "run/ScoreManager.h"
#include "run/TestMovement.h"

namespace scenes_test {
namespace {

using namespace engine;

struct RunState {
  double gameTime;
  int distance;
  float carX;
  float pieceY;
  int trafficTicks;
};

RunState Now() {
  return {Time::time(), ScoreManager::CurrentDistanceTraveled, GameObject::Find("PlayerCar")->transform.position().x,
          TestMovement::inst->Background1.at(0)->transform.position().y, Enimey_SpawnerMode2::ES->EnterSpwonerCounter};
}

TEST(AdOverTheRun, AnInterstitialStopsTheRunAndHoldsTheFingerBackUntilItCloses) {
  SceneGame game("NewGamePlay");
  SceneGame::Seconds(4);  // the glide is over and the interstitial has loaded
  GoogleAdMobController& ads = *GoogleAdMobController::inst;
  ASSERT_TRUE(ads.interstitialAd && ads.interstitialAd->IsLoaded());
  ads.ShowInterstitialAd();
  SceneGame::Seconds(0.05);
  ASSERT_NE(GameObject::Find("AdCloseButton"), nullptr);

  const RunState before = Now();
  // A drag across the road while the ad covers it.
  InputFeed::TouchDown(0, {540, 400});
  for (int i = 1; i <= 30; ++i) {
    InputFeed::TouchMove(0, {540.0f + i * 15, 400});
    SceneGame::Seconds(0.1);
  }
  InputFeed::TouchUp(0, {990, 400});
  SceneGame::Seconds(0.1);
  const RunState under = Now();
  EXPECT_DOUBLE_EQ(under.gameTime, before.gameTime);
  EXPECT_EQ(under.distance, before.distance);
  EXPECT_FLOAT_EQ(under.carX, before.carX);
  EXPECT_FLOAT_EQ(under.pieceY, before.pieceY);
  EXPECT_EQ(under.trafficTicks, before.trafficTicks);

  GameObject::Find("AdCloseButton")->GetComponent<Button>()->onClick.Invoke();
  SceneGame::Seconds(3);
  const RunState after = Now();
  EXPECT_NEAR(after.gameTime - under.gameTime, 3, 0.05);
  EXPECT_LT(after.pieceY, under.pieceY - 1) << "the road moves again";
  EXPECT_GT(after.trafficTicks, under.trafficTicks);
}

}  // namespace
}  // namespace scenes_test
