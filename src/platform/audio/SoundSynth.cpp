#include "platform/audio/SoundSynth.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/Sequencer.h"
#include "platform/audio/Songs.h"
#include "platform/audio/Synth.h"

namespace engine {

namespace {

using namespace synth;

constexpr float kPeak = 0.891f;  // -1 dBFS
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.02;

// How long each sound's track is: the recipes below build tracks of this
// length, and a clip's length is worked out from it without synthesising.
double TrackSeconds(GameSound sound) {
  switch (sound) {
    case GameSound::EngineLoop: return 1.5;
    case GameSound::MusicLoop: return RunSong().seconds;
    case GameSound::TrafficAmbience: return 10.0;
    case GameSound::Crash: return 1.1;
    case GameSound::Coin: return 0.22;
    case GameSound::Honk: return 0.4;
    case GameSound::Jingle: return 1.0;
    case GameSound::MenuMusic: return MenuSong().seconds;
  }
  throw std::invalid_argument("Synthesise: unknown sound " + std::to_string(static_cast<int>(sound)));
}

void CheckSampleRate(int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    throw std::invalid_argument("Synthesise: sample rate " + std::to_string(sampleRate) +
                                " Hz is outside 8000-192000 Hz");
  }
}

// A low 56 Hz firing pulse with a half-order sub, each firing cycle a little
// louder or softer than the last: the uneven rumble of a running engine. The
// narrow pulse keeps strong harmonics, which are what a phone speaker plays.
Track EngineLoop(int sr) {
  Track track(TrackSeconds(GameSound::EngineLoop), sr, true);
  const double firingHz = track.wholeCycleHz(56);
  const size_t cycles = static_cast<size_t>(std::lround(firingHz * track.size() / sr));
  Oscillator firing(Wave::Square, sr, firingHz, 0.25f);
  Oscillator sub(Wave::Square, sr, track.wholeCycleHz(firingHz / 2));
  Oscillator wobble(Wave::Sine, sr, track.wholeCycleHz(6));
  Noise noise(0x0E61E);
  std::vector<float> cycleGain(cycles);
  for (float& g : cycleGain) g = 0.8f + 0.2f * noise.next();
  std::vector<float>& mix = track.samples();
  for (size_t i = 0; i < mix.size(); ++i) {
    const size_t cycle = static_cast<size_t>(static_cast<double>(i) * firingHz / sr) % cycles;
    const float tone = (0.6f * firing.next() + 0.2f * sub.next()) * cycleGain[cycle];
    mix[i] = tone * (1 + 0.15f * wobble.next()) + 0.15f * noise.next();
  }
  LowpassLoop(mix, 1200, sr);
  LowpassLoop(mix, 1200, sr);  // a second stage: 12 dB per octave keeps it dark
  return track;
}

// Raised-cosine swell `width` seconds wide around `center`, measured round
// the loop so a swell crossing the seam wraps.
float Swell(double t, double center, double width, double loopSeconds) {
  const double d = std::remainder(t - center, loopSeconds);
  if (std::abs(d) >= width / 2) return 0;
  return static_cast<float>(0.5 * (1 + std::cos(kTwoPi * d / width)));
}

// A dull road hum with brighter swells of tyre noise as cars pass by.
Track TrafficAmbience(int sr) {
  struct Pass {
    double center, width;
    float level;
  };
  constexpr Pass kPasses[] = {{1.2, 2.4, 0.5f}, {4.3, 3.0, 0.35f}, {6.8, 2.0, 0.45f}, {9.4, 2.6, 0.4f}};
  Track track(TrackSeconds(GameSound::TrafficAmbience), sr, true);
  const double loopSeconds = static_cast<double>(track.size()) / sr;
  Noise noise(0x7AFF1C);
  std::vector<float> hum(track.size()), tyres(track.size());
  for (float& x : hum) x = noise.next();
  for (float& x : tyres) x = noise.next();
  // Two one-pole stages each, for a softer 12 dB per octave slope.
  LowpassLoop(hum, 300, sr);
  LowpassLoop(hum, 300, sr);
  LowpassLoop(tyres, 1400, sr);
  LowpassLoop(tyres, 1400, sr);
  Oscillator drift(Wave::Sine, sr, track.wholeCycleHz(0.1));
  std::vector<float>& mix = track.samples();
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    float swell = 0;
    for (const Pass& p : kPasses) swell += p.level * Swell(t, p.center, p.width, loopSeconds);
    mix[i] = 0.6f * hum[i] * (1 + 0.2f * drift.next()) + swell * tyres[i];
  }
  return track;
}

// A bright noise burst that darkens as it fades, a second crunch, a low
// thump and the ring of struck sheet metal (inharmonic partials).
Track Crash(int sr) {
  struct Partial {
    double hz;
    float gain;
    double decay;
  };
  constexpr Partial kRing[] = {{523, 0.12f, 0.35}, {1187, 0.1f, 0.28}, {1764, 0.08f, 0.22},
                               {2693, 0.06f, 0.16}, {3517, 0.04f, 0.12}};
  Track track(TrackSeconds(GameSound::Crash), sr, false);
  Noise noise(0xC4A5);
  OnePole debris(6000, sr);
  Oscillator thump(Wave::Sine, sr, 90);
  std::vector<Oscillator> ring;
  for (const Partial& p : kRing) ring.emplace_back(Wave::Sine, sr, p.hz);
  auto decay = [](double t, double tc) { return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tc)); };
  std::vector<float>& mix = track.samples();
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    debris.setCutoff(static_cast<float>(500 + 5500 * std::exp(-t / 0.15)));
    const float burst = decay(t, 0.22) + 0.5f * decay(t - 0.13, 0.1);
    thump.setFrequency(40 + 50 * std::exp(-t / 0.08));
    float metal = 0;
    for (size_t k = 0; k < ring.size(); ++k) metal += kRing[k].gain * decay(t, kRing[k].decay) * ring[k].next();
    mix[i] = 0.9f * burst * debris.lowpass(noise.next()) + 0.9f * decay(t, 0.15) * thump.next() + metal;
  }
  return track;
}

// B5 then E6, short square plucks.
Track Coin(int sr) {
  Track track(TrackSeconds(GameSound::Coin), sr, false);
  const Voice blip{Wave::Square, 0.5f, {0.002f, 0.09f, 0, 0.015f}, 0.5f, 7000};
  PlayNote(track, blip, 0, MidiToHz(83), 0.07);
  PlayNote(track, blip, 0.07, MidiToHz(88), 0.13);
  return track;
}

// Two horn tones about a major third apart, a little sour like a real horn,
// softly saturated.
Track Honk(int sr) {
  Track track(TrackSeconds(GameSound::Honk), sr, false);
  const Voice horn{Wave::Square, 0.5f, {0.015f, 0, 1, 0.07f}, 0.5f, 2500};
  PlayNote(track, horn, 0, 405, 0.32);
  PlayNote(track, horn, 0, 508, 0.32);
  for (float& x : track.samples()) x = std::tanh(1.5f * x);
  return track;
}

// C major climbing C5 E5 G5 C6 to a ringing E6 over a soft chord.
Track Jingle(int sr) {
  Track track(TrackSeconds(GameSound::Jingle), sr, false);
  const Voice bell{Wave::Square, 0.25f, {0.003f, 0.15f, 0.25f, 0.12f}, 0.25f, 6000};
  const Voice under{Wave::Triangle, 0.5f, {0.005f, 0.2f, 0.4f, 0.15f}, 0.3f, 6000};
  const int arpeggio[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) {
    PlayNote(track, bell, 0.08 * k, MidiToHz(arpeggio[k]), 0.08);
    PlayNote(track, under, 0.08 * k, MidiToHz(arpeggio[k] - 12), 0.08);
  }
  PlayNote(track, bell, 0.32, MidiToHz(88), 0.45);
  for (int midi : {72, 76, 79}) PlayNote(track, under, 0.32, MidiToHz(midi), 0.45);
  return track;
}

Track Render(GameSound sound, int sr) {
  switch (sound) {
    case GameSound::EngineLoop: return EngineLoop(sr);
    case GameSound::MusicLoop: return RenderSong(RunSong(), sr, 0x5EED01);
    case GameSound::TrafficAmbience: return TrafficAmbience(sr);
    case GameSound::Crash: return Crash(sr);
    case GameSound::Coin: return Coin(sr);
    case GameSound::Honk: return Honk(sr);
    case GameSound::Jingle: return Jingle(sr);
    case GameSound::MenuMusic: return RenderSong(MenuSong(), sr, 0x5EED02);
  }
  throw std::invalid_argument("Synthesise: unknown sound " + std::to_string(static_cast<int>(sound)));
}

}  // namespace

SampleBuffer Synthesise(GameSound sound, int sampleRate) {
  CheckSampleRate(sampleRate);
  Track track = Render(sound, sampleRate);
  std::vector<float>& mix = track.samples();
  Normalise(mix, kPeak);
  if (!IsLoop(sound)) {
    FadeEdges(mix, track.indexAt(kFadeInSeconds), track.indexAt(kFadeOutSeconds));
  }
  SampleBuffer buffer;
  buffer.sampleRate = sampleRate;
  buffer.samples.reserve(mix.size());
  for (float x : mix) buffer.samples.push_back(static_cast<int16_t>(std::lround(x * 32767)));
  return buffer;
}

float SynthesisedSeconds(GameSound sound, int sampleRate) {
  CheckSampleRate(sampleRate);
  return SampleBuffer::SecondsOf(Track::SamplesIn(TrackSeconds(sound), sampleRate), sampleRate);
}

const char* SoundName(GameSound sound) {
  switch (sound) {
    case GameSound::EngineLoop: return "EngineLoop";
    case GameSound::MusicLoop: return "MusicLoop";
    case GameSound::TrafficAmbience: return "TrafficAmbience";
    case GameSound::Crash: return "Crash";
    case GameSound::Coin: return "Coin";
    case GameSound::Honk: return "Honk";
    case GameSound::Jingle: return "Jingle";
    case GameSound::MenuMusic: return "MenuMusic";
  }
  return "Unknown";
}

bool IsLoop(GameSound sound) {
  return sound == GameSound::EngineLoop || sound == GameSound::MusicLoop ||
         sound == GameSound::TrafficAmbience || sound == GameSound::MenuMusic;
}

}  // namespace engine
