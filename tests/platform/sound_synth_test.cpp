#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine {
namespace {

constexpr int kFullScale = 32767;

struct Expected {
  GameSound sound;
  const char* name;
  bool loops;
  float minSeconds, maxSeconds;
};

const Expected kSounds[] = {
    {GameSound::EngineLoop, "EngineLoop", true, 1.0f, 2.0f},
    {GameSound::MusicLoop, "MusicLoop", true, 4.0f, 16.0f},
    {GameSound::TrafficAmbience, "TrafficAmbience", true, 4.0f, 16.0f},
    {GameSound::Crash, "Crash", false, 0.7f, 1.5f},
    {GameSound::Coin, "Coin", false, 0.1f, 0.35f},
    {GameSound::Honk, "Honk", false, 0.25f, 0.6f},
    {GameSound::Jingle, "Jingle", false, 0.6f, 1.5f},
    {GameSound::MenuMusic, "MenuMusic", true, 4.0f, 16.0f},
};

std::vector<Expected> Select(bool loops) {
  std::vector<Expected> selected;
  for (const Expected& e : kSounds) {
    if (e.loops == loops) selected.push_back(e);
  }
  return selected;
}

std::string NameOf(const testing::TestParamInfo<Expected>& info) { return info.param.name; }

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

int Step(const std::vector<int16_t>& samples, size_t from, size_t to) {
  return std::abs(static_cast<int>(samples[to]) - static_cast<int>(samples[from]));
}

// The largest step between neighbours within `span` samples either side of
// the seam, the seam itself left out: what the loop does around its end.
int LargestStepNearSeam(const std::vector<int16_t>& samples, size_t span) {
  const size_t n = samples.size();
  int largest = 0;
  for (size_t i = 0; i < span; ++i) {
    largest = std::max(largest, Step(samples, i, i + 1));
    largest = std::max(largest, Step(samples, n - 2 - i, n - 1 - i));
  }
  return largest;
}

class EverySound : public testing::TestWithParam<Expected> {};

TEST_P(EverySound, HasItsNameAndLoopFlag) {
  EXPECT_STREQ(SoundName(GetParam().sound), GetParam().name);
  EXPECT_EQ(IsLoop(GetParam().sound), GetParam().loops);
}

TEST_P(EverySound, HasSensibleLengthAndPeaksJustBelowFullScale) {
  const SampleBuffer buffer = Synthesise(GetParam().sound);
  EXPECT_EQ(buffer.sampleRate, 44100);
  EXPECT_GE(buffer.seconds(), GetParam().minSeconds);
  EXPECT_LE(buffer.seconds(), GetParam().maxSeconds);
  // Normalised to about -1 dBFS: loud, yet with headroom and never clipped.
  const int peak = Peak(buffer.samples);
  EXPECT_GE(peak, 0.85 * kFullScale);
  EXPECT_LE(peak, 0.95 * kFullScale);
}

TEST_P(EverySound, IsTheSameEveryTime) {
  EXPECT_EQ(Synthesise(GetParam().sound).samples, Synthesise(GetParam().sound).samples);
}

TEST_P(EverySound, KeepsItsDurationAtAnotherSampleRate) {
  const SampleBuffer standard = Synthesise(GetParam().sound);
  const SampleBuffer low = Synthesise(GetParam().sound, 22050);
  EXPECT_EQ(low.sampleRate, 22050);
  EXPECT_NEAR(low.seconds(), standard.seconds(), 0.001);
  EXPECT_LE(Peak(low.samples), 0.95 * kFullScale);
}

TEST_P(EverySound, KnowsItsDurationWithoutSynthesising) {
  for (int rate : {8000, 22050, 44100}) {
    EXPECT_EQ(SynthesisedSeconds(GetParam().sound, rate), Synthesise(GetParam().sound, rate).seconds()) << rate;
  }
}

INSTANTIATE_TEST_SUITE_P(SoundSynth, EverySound, testing::ValuesIn(kSounds), NameOf);

class EveryLoop : public testing::TestWithParam<Expected> {};

TEST_P(EveryLoop, RepeatsWithoutAClick) {
  const std::vector<int16_t> s = Synthesise(GetParam().sound).samples;
  // Played back to back, the step from the last sample to the first must
  // look like any other step around it (10 ms each side).
  EXPECT_LE(Step(s, s.size() - 1, 0), LargestStepNearSeam(s, 441));
}

INSTANTIATE_TEST_SUITE_P(SoundSynth, EveryLoop, testing::ValuesIn(Select(true)), NameOf);

class EveryOneShot : public testing::TestWithParam<Expected> {};

TEST_P(EveryOneShot, StartsAndEndsInSilence) {
  const std::vector<int16_t> s = Synthesise(GetParam().sound).samples;
  EXPECT_LE(std::abs(s.front()), 0.01 * kFullScale);
  EXPECT_LE(std::abs(s.back()), 0.01 * kFullScale);
}

INSTANTIATE_TEST_SUITE_P(SoundSynth, EveryOneShot, testing::ValuesIn(Select(false)), NameOf);

TEST(SoundSynth, ListsEverySoundOnce) {
  std::vector<std::string> names;
  for (GameSound sound : kAllGameSounds) names.push_back(SoundName(sound));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_EQ(names.size(), std::size(kSounds));
}

TEST(SoundSynth, RejectsAnUnusableSampleRate) {
  for (int rate : {0, -44100, 4000, 1000000}) {
    EXPECT_THROW(Synthesise(GameSound::Coin, rate), std::invalid_argument) << rate;
    EXPECT_THROW(SynthesisedSeconds(GameSound::Coin, rate), std::invalid_argument) << rate;
  }
}

// The building blocks below are what keeps the loops seamless; a fault in
// them can hide behind the filtered mix, so they are checked on their own.

TEST(Synth, WholeCycleToneEndsWhereItStarts) {
  const synth::Track track(1.5, 44100, true);
  const double hz = track.wholeCycleHz(440.3);
  EXPECT_NEAR(hz, 440.3, 0.5 / 1.5);
  synth::Oscillator tone(synth::Wave::Sine, 44100, hz);
  const float first = tone.next();
  for (size_t i = 1; i < track.size(); ++i) tone.next();
  EXPECT_NEAR(tone.next(), first, 1e-4);
}

TEST(Synth, LoopTrackWrapsWhatPassesItsEndAndOneShotDropsIt) {
  synth::Track loop(0.01, 1000, true);
  synth::Track oneShot(0.01, 1000, false);
  for (synth::Track* track : {&loop, &oneShot}) {
    track->add(9, 1);
    track->add(12, 2);
  }
  EXPECT_EQ(loop.samples(), (std::vector<float>{0, 0, 2, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(oneShot.samples(), (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(Synth, LowpassLoopHasNoSeam) {
  // A square step, with a loop only a few filter time constants long: the
  // filtered rise after the seam must match the fall after the middle, where
  // the input makes the same jump the other way.
  std::vector<float> loop(1000, 1.0f);
  std::fill(loop.begin() + 500, loop.end(), -1.0f);
  synth::LowpassLoop(loop, 50, 44100);
  EXPECT_NEAR(loop[0] - loop[999], -(loop[500] - loop[499]), 1e-5);
  EXPECT_NEAR(loop[0], -loop[500], 1e-5);
}

TEST(Synth, PulseOfAnyWidthCarriesNoOffset) {
  for (float duty : {0.5f, 0.25f, 0.125f}) {
    synth::Oscillator pulse(synth::Wave::Square, 44100, 441, duty);
    double sum = 0;
    for (int i = 0; i < 4410; ++i) sum += pulse.next();  // 44 whole cycles
    EXPECT_NEAR(sum / 4410, 0, 0.01) << duty;
  }
}

TEST(Synth, EnvelopeRisesAndFallsWithoutAJump) {
  struct Case {
    synth::Envelope envelope;
    double gate;
  };
  const Case cases[] = {
      {{0.01f, 0.1f, 0.5f, 0.05f}, 0.2},    // full attack, decay, sustain, release
      {{0.01f, 0.1f, 0.5f, 0.05f}, 0.004},  // let go during the attack
      {{0.002f, 0.09f, 0, 0.015f}, 0.07},   // a pluck that decays to nothing
  };
  constexpr double dt = 1.0 / 44100;
  for (const Case& c : cases) {
    const synth::Envelope& e = c.envelope;
    EXPECT_EQ(e.at(0, c.gate), 0);
    float previous = 0;
    float largestStep = 0;
    for (double t = dt; t < e.length(c.gate); t += dt) {
      const float level = e.at(t, c.gate);
      largestStep = std::max(largestStep, std::abs(level - previous));
      previous = level;
    }
    EXPECT_LE(largestStep, dt / std::min(e.attack, e.release) + 1e-4) << c.gate;
    EXPECT_EQ(e.at(e.length(c.gate) + dt, c.gate), 0) << c.gate;
  }
}

}  // namespace
}  // namespace engine
