/*
 * Scrolls the sprite's texture each frame and turns the dial early in the level. A road switch
 * swaps the whole material, and the next Update writes the running offset into the new one.
 */
#include "online/Photon_Background_Road.h"

#include "online/Photon_ScoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "run/SpeedometerTest.h"

using namespace engine;

namespace {
// Below this the dial follows the road's start; then it stays.
constexpr float kDialClimb = 60;
}  // namespace

void Photon_Background_Road::Start() { inst = this; }

void Photon_Background_Road::Update() {
  beginTime = static_cast<float>(Time::timeSinceLevelLoad());
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
    offset_y = static_cast<float>(Time::time()) * speed;
    renderer->material.mainTextureOffset = {offset_x, offset_y};
  }
  // At the default speed of 2 this grows by 10 a second, so it reaches 60 after six seconds.
  speedometer = beginTime * speed * 5;
  if (speedometer < kDialClimb && SpeedometerTest::speedometerTest) {
    SpeedometerTest::ChangeSpeedometerAngle(speedometer, 0, 120);
  }
}

void Photon_Background_Road::RoadEnable_AwardedRoadFun() {
  const int distance = Photon_ScoreManager::CurrentDistanceTraveled;
  size_t surface = 0;
  // Tested from the farthest threshold down: with the defaults, distance 650 fails Road4, passes
  // Road3 and gives surface 3.
  if (distance >= Road4) surface = 4;
  else if (distance >= Road3) surface = 3;
  else if (distance >= Road2) surface = 2;
  else if (distance >= Road1) surface = 1;
  if (surface >= AwardedRoad.size()) return;
  if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) renderer->material = AwardedRoad[surface];
}
