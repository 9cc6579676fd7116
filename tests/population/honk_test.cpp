// The near-miss honk: every pass through a traffic car's honk zone pays 2
// or 3 coins, flashes, and honks when sound is on.
#include <set>

#include "PopulationFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "population/BeepCarCSound.h"
#include "population/CarBeepSoundManager.h"

namespace population_test {
namespace {

// Moves a player's car between this spot and a trigger zone at the origin, and reads the results
// from the global coin counter, the flash sprite and the honk sources. The tests share one scene
// builder and find its objects again by name after loading. A new payment needs a new entry, so
// the car has to come back here between passes.
constexpr Vector3 kOutside{5, 0, 0};

void BuildHonkScene() {
  GameObject* zone = Box("HonkZone", "Untagged", {0, 0, 0}, {1.3f, 2, 1}, true);
  auto* flash = GameObject::Create("Flash")->AddComponent<SpriteRenderer>();
  zone->AddComponent<BeepCarCSound>()->beepAnimation = flash;
  auto* honks = GameObject::Create("CarBeepSounds")->AddComponent<CarBeepSoundManager>();
  for (int i = 0; i < 2; ++i) {
    auto* source = GameObject::Create("Honk", &honks->transform())->AddComponent<AudioSource>();
    source->clip = &AudioClip::Of(GameSound::Honk);
    honks->carBeepSounds.push_back(source);
  }
  GameObject* player = Box("PlayerCar", run_tags::Player, kOutside, {0.9f, 2, 1}, false);
  // Kinematic, so the car stays exactly where the tests put it.
  player->AddComponent<Rigidbody>()->isKinematic = true;
}

Transform& Player() { return GameObject::Find("PlayerCar")->transform; }
SpriteRenderer& Flash() { return *GameObject::Find("Flash")->GetComponent<SpriteRenderer>(); }

bool AnyHonkPlaying() {
  for (const Ref<AudioSource>& source : CarBeepSoundManager::inst->carBeepSounds) {
    if (source->isPlaying()) return true;
  }
  return false;
}

// Drives the player's car into the zone and out again; returns the coins paid.
int Pass() {
  // The counter runs on over the whole test, so a pass is measured as a difference.
  const int before = ScoreManager::CoinCollectedCounter;
  // At x 0.5 the 0.9 wide car spans 0.05 to 0.95 and overlaps the zone, which ends at 0.65.
  Player().localPosition = {0.5f, 0, 0};
  Frames(2);
  const int paid = ScoreManager::CoinCollectedCounter - before;
  Player().localPosition = kOutside;
  Frames(2);
  return paid;
}

using HonkTest = RunTest;

TEST_F(HonkTest, EveryPassPaysTwoOrThreeCoins) {
  // A fixed seed makes the drawn amounts repeatable; 20 passes then have to show both of them.
  Random::InitState(4);
  LoadScene("Road", BuildHonkScene);
  EXPECT_FALSE(Flash().enabled()) << "hidden until a honk";
  std::set<int> amounts;
  int total = 0;
  for (int pass = 0; pass < 20; ++pass) {
    const int paid = Pass();
    EXPECT_TRUE(paid == 2 || paid == 3) << "pass " << pass << " paid " << paid;
    amounts.insert(paid);
    total += paid;
  }
  // Holds only if the counter began at 0 and nothing was paid while the car was leaving, which
  // Pass does not measure.
  EXPECT_EQ(ScoreManager::CoinCollectedCounter, total);
  EXPECT_EQ(amounts, (std::set<int>{2, 3}));
}

TEST_F(HonkTest, AHonkFlashesAndFadesOutOverASecond) {
  LoadScene("Road", BuildHonkScene);
  Pass();
  EXPECT_TRUE(Flash().enabled());
  EXPECT_GT(Flash().color.a, 0.5f);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(Flash().color.a, 0);
}

TEST_F(HonkTest, TheHonkSoundsOnlyWithSoundAndMusicOn) {
  struct Case {
    const char* sound;
    const char* music;
    bool honks;
  };
  const Case cases[] = {{"true", "true", true}, {"false", "true", false}, {"true", "false", false}, {"", "", true}};  // keys never set mean on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("sound ") + c.sound + ", music " + c.music);
    // The framework also calls SetUp before the body and TearDown after it, so the fixture has to
    // stand the doubled calls.
    SetUp();
    PlayerPrefs::SetString(keys::OnOff_MusicS, c.sound);
    PlayerPrefs::SetString(keys::OnOff_MusicBGGame, c.music);
    LoadScene("Road", BuildHonkScene);
    // Drives in without leaving, as the honk is checked two frames after the entry.
    Player().localPosition = {0.5f, 0, 0};
    Frames(2);
    EXPECT_EQ(AnyHonkPlaying(), c.honks);
    EXPECT_GE(ScoreManager::CoinCollectedCounter, 2) << "the coins come either way";
    TearDown();
  }
}

}  // namespace
}  // namespace population_test
