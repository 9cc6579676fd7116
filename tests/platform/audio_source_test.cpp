/*
 * Checks how an audio source turns its play state, fields and lifetime into calls on an audio
 * backend. A silent backend stands in for real sound and records each call, so the tests compare
 * that history, the names still sounding and the voice volumes. Time moves only when a test steps
 * frames, so the end of a sound can be checked to within a fraction of a second. The fixture
 * installs the backend after the engine reset and removes it only after the next one.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;
using Call = SilentAudioBackend::Call;

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto silent = std::make_unique<SilentAudioBackend>();
    // The plain pointer is taken before ownership moves to Audio, as the unique_ptr is empty
    // afterwards.
    backend = silent.get();
    Audio::SetBackend(std::move(silent));
  }
  // The engine is reset while the silent backend is still installed, so sources that go away still
  // have it to call. After the second step the backend pointer must not be used.
  void TearDown() override {
    EngineTest::TearDown();
    Audio::SetBackend(nullptr);
  }

  AudioSource* MakeSource(GameSound sound, bool loop = false) {
    auto* source = GameObject::Create(SoundName(sound))->AddComponent<AudioSource>();
    source->clip = &AudioClip::Of(sound);
    source->loop = loop;
    return source;
  }
  // Keeps only the kind of each call, so tests can compare the order without voice numbers.
  std::vector<Call> Calls() const {
    std::vector<Call> calls;
    for (const auto& r : backend->history()) calls.push_back(r.call);
    return calls;
  }

  SilentAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOnTheRealClockEvenWhilePaused) {
  Time::timeScale = 0;  // a paused game still lets a sound finish
  AudioSource* crash = MakeSource(GameSound::Crash);
  const float length = crash->clip->length();
  // Makes sure that the check at length - 0.1 falls well inside the sound.
  ASSERT_GT(length, 0.5f);
  crash->Play();
  RunUntil(length - 0.1);
  EXPECT_TRUE(crash->isPlaying());
  RunUntil(length + 0.05);
  EXPECT_FALSE(crash->isPlaying());
  EXPECT_THAT(backend->sounding(), ::testing::IsEmpty());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  AudioSource* engineSound = MakeSource(GameSound::EngineLoop, true);
  engineSound->Play();
  RunUntil(engineSound->clip->length() * 3);
  EXPECT_TRUE(engineSound->isPlaying());
  engineSound->Stop();
  EXPECT_FALSE(engineSound->isPlaying());
  // Three lengths bring a single Play, so the source does not start the clip again at each turn of
  // the loop.
  EXPECT_THAT(Calls(), ElementsAre(Call::Play, Call::Stop));
}

TEST_F(AudioSourceTest, PauseHoldsTheSoundAndPlayResumesIt) {
  AudioSource* jingle = MakeSource(GameSound::Jingle);  // 1 s
  jingle->Play();
  RunUntil(0.5);
  jingle->Pause();
  EXPECT_FALSE(jingle->isPlaying());
  RunUntil(3);  // long past the end, but paused
  jingle->Play();
  EXPECT_TRUE(jingle->isPlaying());
  EXPECT_THAT(Calls(), ElementsAre(Call::Play, Call::Pause, Call::Resume));
  // Half a second had played before the pause, so after resuming at 3 s the rest ends at 3.5 s.
  // The checks at 3.4 and 3.6 s lie on either side of that.
  RunUntil(3.4);
  EXPECT_TRUE(jingle->isPlaying()) << "half a second of it was still to come";
  RunUntil(3.6);
  EXPECT_FALSE(jingle->isPlaying());
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsOver) {
  AudioSource* honk = MakeSource(GameSound::Honk);
  honk->Play();
  honk->Play();
  // The old voice is stopped before the new one starts, so a source never sounds twice at once.
  EXPECT_THAT(Calls(), ElementsAre(Call::Play, Call::Stop, Call::Play));
  EXPECT_THAT(backend->sounding(), ElementsAre("Honk"));
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  AudioSource* music = MakeSource(GameSound::MusicLoop, true);
  music->volume = 0.5f;
  music->Play();
  const VoiceId voice = 1;  // the silent backend's first voice
  EXPECT_FLOAT_EQ(backend->VolumeOf(voice), 0.5f);
  music->mute = true;
  // Changed fields reach a playing voice when a frame runs, not when they are assigned.
  Frames(1);
  EXPECT_FLOAT_EQ(backend->VolumeOf(voice), 0);
  EXPECT_TRUE(music->isPlaying()) << "a muted source plays on, silently";
  music->mute = false;
  // Out of range on purpose: the voice must get 1, the top of the range.
  music->volume = 3;
  Frames(1);
  EXPECT_FLOAT_EQ(backend->VolumeOf(voice), 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsTheSound) {
  AudioSource* traffic = MakeSource(GameSound::TrafficAmbience, true);
  AudioSource* music = MakeSource(GameSound::MusicLoop, true);
  traffic->Play();
  music->Play();
  traffic->gameObject().SetActive(false);
  Destroy(music->gameObject());
  Frames(1);
  EXPECT_THAT(backend->sounding(), ::testing::IsEmpty());
  EXPECT_THAT(Calls(), ElementsAre(Call::Play, Call::Play, Call::Stop, Call::Stop));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsEachTimeTheSourceIsEnabled) {
  GameObject* go = nullptr;
  {
    // Objects made in this scope wake when it closes. Without it the source would wake inside
    // AddComponent, before its clip and playOnAwake were set.
    World::BuildScope build;  // as in a scene: fields set before it wakes
    go = GameObject::Create("MenuMusic");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = &AudioClip::Of(GameSound::MenuMusic);
    source->loop = true;
    source->playOnAwake = true;
  }
  EXPECT_THAT(backend->sounding(), ElementsAre("MenuMusic"));
  go->SetActive(false);
  go->SetActive(true);
  // No frame runs between the two SetActive calls, so both stopping and starting happen at once.
  EXPECT_THAT(Calls(), ElementsAre(Call::Play, Call::Stop, Call::Play));
}

TEST_F(AudioSourceTest, CopyOfAPlayingSourceHasAVoiceOfItsOwn) {
  AudioSource* original = MakeSource(GameSound::EngineLoop, true);
  original->Play();
  AudioSource* copy = Instantiate(*original, {1, 0, 0});
  EXPECT_FALSE(copy->isPlaying());
  // If the copy had taken over the original's voice number, this call would silence the original.
  copy->Stop();
  EXPECT_TRUE(original->isPlaying()) << "stopping the copy must leave the original's sound alone";
}

TEST_F(AudioSourceTest, SourceWithoutClipStaysSilent) {
  auto* source = GameObject::Create("Empty")->AddComponent<AudioSource>();
  source->Play();
  source->Pause();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Without a clip, none of the three calls may reach the backend.
  EXPECT_THAT(backend->history(), ::testing::IsEmpty());
}

}  // namespace
