/*
 * Reacts to the player entering a trigger: shows the flash, starts its fade, adds a random number
 * of coins to the run's counter and asks the shared sound manager for a honk. Colliders without
 * the player tag are ignored.
 */
#include "population/BeepCarCSound.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "population/CarBeepSoundManager.h"
#include "run/RunTags.h"
#include "run/ScoreManager.h"

using namespace engine;

namespace {

constexpr int kFewestCoins = 2;
constexpr int kMostCoins = 3;
constexpr float kFadeSeconds = 1;

}  // namespace

void BeepCarCSound::OnEnable() { beepAnimation->SetEnabled(false); }

void BeepCarCSound::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(run_tags::Player)) return;
  beepAnimation->SetEnabled(true);
  FadeFlash();
  // The integer range leaves out its upper bound, so the + 1 is what makes 3 reachable: Range(2,
  // 4) gives 2 or 3.
  const int addedCoins = Random::Range(kFewestCoins, kMostCoins + 1);
  ScoreManager::CoinCollectedCounter += addedCoins;
  Debug::Log("ScoreManager.CoinCollectedCounter += addedCoins;// Avilable coins " +
             std::to_string(ScoreManager::CoinCollectedCounter) + "// coins" + std::to_string(addedCoins));
  // The manager sets inst in its Awake, so one must be in the scene before the first honk.
  CarBeepSoundManager::inst->PlayrandomSound();
}

Routine BeepCarCSound::WaitForXSeconds(float time) {
  co_await WaitForSeconds(time);
  FadeFlash();
}

// White with its alpha fading out.
void BeepCarCSound::FadeFlash() { DOColor(*beepAnimation, {1, 1, 1, 0}, kFadeSeconds); }
