/*
 * Drives the SDL_mixer backend through real playback. Most tests take a VoiceId from Play, act on
 * it with Pause, Resume or Stop, and ask IsActive what became of it; an id of 0 means no voice was
 * given. Sleeps and deadlines use the real clock because clips end in real time. The last test
 * hands the backend to Audio and works through an AudioSource instead.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "SdlEnvironment.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Engine.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

class MixerAudioTest : public SdlTest {
 protected:
  void SetUp() override {
    std::string error;
    backend = sdl::OpenMixerAudio(error);
    ASSERT_TRUE(backend) << error;
  }
  void TearDown() override {
    // SDL_Quit shuts the audio subsystem down, so the backend has to go first. After the
    // AudioSource test the pointer has been moved from, and resetting it then does nothing.
    backend.reset();
    SDL_Quit();
  }

  // Waits (on the real clock: the device mixes in real time) until the voice
  // has ended, or up to `limit`.
  bool EndsWithin(VoiceId voice, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (backend->IsActive(voice)) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  // Owned by the fixture until a test moves it into Audio.
  std::unique_ptr<AudioBackend> backend;
  const AudioClip& coin = AudioClip::Of(GameSound::Coin);  // 0.22 s
};

TEST_F(MixerAudioTest, OneShotPlaysForItsLengthAndEnds) {
  const VoiceId voice = backend->Play(coin, false, 1);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(backend->IsActive(voice));
  EXPECT_TRUE(EndsWithin(voice, 2000ms));
}

TEST_F(MixerAudioTest, VoicesAskedForBeforeTheirSoundIsReadyStartWhenItIs) {
  // Asked for at once, long before the song (seconds of music) can be
  // synthesised: the calls return without a channel playing yet (they used
  // to wait for the synthesis), and the voices start once it is done.
  const AudioClip& song = AudioClip::Of(GameSound::MusicLoop);
  const VoiceId loop = backend->Play(song, true, 1);
  const VoiceId paused = backend->Play(song, true, 1);
  const VoiceId stopped = backend->Play(song, true, 1);
  // With -1, Mix_Playing counts the busy channels, so 0 shows that the three Play calls returned
  // before anything was mixed.
  EXPECT_EQ(Mix_Playing(-1), 0);
  ASSERT_NE(loop, 0u);
  backend->Pause(paused);
  backend->Stop(stopped);
  EXPECT_TRUE(backend->IsActive(loop));
  EXPECT_TRUE(backend->IsActive(paused));
  EXPECT_FALSE(backend->IsActive(stopped));

  const auto until = std::chrono::steady_clock::now() + 20s;
  // The loop ends as soon as one channel is busy, so the count of 2 below needs both remaining
  // voices to have started by then. Mix_Playing also counts paused channels, which is why the
  // paused voice is included and only the stopped one is missing.
  while (Mix_Playing(-1) == 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(10ms);
    backend->Pump();
  }
  EXPECT_EQ(Mix_Playing(-1), 2) << "the loop and the paused voice";
  EXPECT_TRUE(backend->IsActive(loop));
  EXPECT_TRUE(backend->IsActive(paused));
  backend->Resume(paused);
  backend->Stop(loop);
  EXPECT_FALSE(backend->IsActive(loop));
  EXPECT_TRUE(backend->IsActive(paused));
  backend->Stop(paused);
  EXPECT_FALSE(backend->IsActive(paused));
}

TEST_F(MixerAudioTest, LoopPlaysOnUntilStopped) {
  const VoiceId voice = backend->Play(coin, true, 0.5f);
  // 600 ms is more than twice the 0.22 s clip, so a voice that did not loop would have ended.
  std::this_thread::sleep_for(600ms);  // well past the clip's length
  EXPECT_TRUE(backend->IsActive(voice));
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsActive(voice));
}

TEST_F(MixerAudioTest, PausedVoiceHoldsUntilResumed) {
  const VoiceId voice = backend->Play(coin, false, 1);
  backend->Pause(voice);
  std::this_thread::sleep_for(600ms);
  EXPECT_TRUE(backend->IsActive(voice)) << "a paused one-shot must not run out";
  backend->Resume(voice);
  EXPECT_TRUE(EndsWithin(voice, 2000ms));
}

TEST_F(MixerAudioTest, StaleVoiceDoesNotTouchTheSoundOnItsChannel) {
  const VoiceId first = backend->Play(coin, true, 1);
  backend->Stop(first);
  const VoiceId second = backend->Play(coin, true, 1);  // likely the same channel
  ASSERT_NE(first, second);
  // An old id must be recognised as ended even when its channel has been given away; otherwise
  // these two calls would silence the second voice.
  backend->Stop(first);
  backend->Pause(first);
  EXPECT_TRUE(backend->IsActive(second));
  EXPECT_FALSE(backend->IsActive(first));
  backend->Stop(second);
}

TEST_F(MixerAudioTest, EveryVoiceBusyGivesNoVoice) {
  std::vector<VoiceId> voices;
  // Looping voices do not end by themselves, so none frees a channel while the others are
  // requested. The test needs the limit to lie between 1 and 63 voices, without fixing the number.
  for (int i = 0; i < 64; ++i) voices.push_back(backend->Play(coin, true, 0));
  EXPECT_NE(voices.front(), 0u);
  EXPECT_EQ(voices.back(), 0u);
  for (VoiceId v : voices) backend->Stop(v);
}

TEST_F(MixerAudioTest, AudioSourcePlaysPausesAndStopsThroughTheDevice) {
  Engine::Reset();
  Audio::SetBackend(std::move(backend));
  GameObject* go = GameObject::Create("Music");
  auto* source = go->AddComponent<AudioSource>();
  source->clip = &AudioClip::Of(GameSound::MusicLoop);
  source->loop = true;

  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  // A paused source reports that it is not playing, unlike IsActive, which stays true for a paused
  // voice.
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // resumes
  EXPECT_TRUE(source->isPlaying());
  go->SetActive(false);  // a disabled source falls silent
  EXPECT_FALSE(source->isPlaying());

  Engine::Reset();
  // The fixture's own reset can no longer reach the moved backend, so Audio is given a null one
  // before TearDown calls SDL_Quit.
  Audio::SetBackend(nullptr);
}

}  // namespace
