// The race scene's holder of sounds and panels: it marks the race as being
// driven and starts its loops only with music on.
#include "MenuGame.h"
#include "menus/CarGameObjectHolder.h"
#include "platform/audio/AudioClip.h"

namespace menus_test {
namespace {

class CarGameObjectHolderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CarGameObjectHolderTest, MarksTheRaceDrivenAndPlaysItsLoopsOnlyWithMusicOn) {
  const std::string music = GetParam();
  TempDir dir;
  MenuGame game(dir, {.scene = "MainMenu",
                      .prefs = {"IsGameOverHappened=string:true", "OnOff_MusicBGGame=string:" + music}});
  game.Play("[]", 0.1);
  PlayerPrefs::SetString("OnOff_MusicBGGame", music);  // the menu writes "true" over anything but "false"
  GameObject* go = GameObject::Create("Holder");
  auto* holder = go->AddComponent<CarGameObjectHolder>();
  std::vector<AudioSource*> loops;
  for (GameSound sound : {GameSound::EngineLoop, GameSound::MusicLoop, GameSound::TrafficAmbience}) {
    auto* source = GameObject::Create("Loop", &go->transform)->AddComponent<AudioSource>();
    source->clip = &AudioClip::Of(sound);
    loops.push_back(source);
  }
  holder->CarEngineBackSound = loops[0];
  holder->CarMusicBackSound = loops[1];
  holder->OtherCarsBackgroundMusic = loops[2];
  game.Play("[]", 0.05);
  EXPECT_EQ(CarGameObjectHolder::inst.get(), holder);
  EXPECT_EQ(PlayerPrefs::GetString("IsGameOverHappened"), "false");
  for (AudioSource* loop : loops) EXPECT_EQ(loop->isPlaying(), music == "true");
}

INSTANTIATE_TEST_SUITE_P(Music, CarGameObjectHolderTest, ::testing::Values("true", "false", ""),
                         [](const auto& info) { return *info.param ? std::string(info.param) : std::string("unset"); });

}  // namespace
}  // namespace menus_test
