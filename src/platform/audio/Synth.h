#pragma once
// Building blocks of the game's synthesised sounds: noise, oscillators, an
// envelope, a one-pole filter and a mixing track. Everything works on floats
// around [-1, 1]; SoundSynth turns a finished mix into 16-bit samples.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// xorshift32: tiny and identical on every platform, so noise is reproducible.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  float next();  // uniform in [-1, 1)

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square };

// The square is band-limited (polyBLEP) so high notes do not alias into a
// harsh buzz on small speakers; `duty` sets its pulse width.
class Oscillator {
 public:
  Oscillator(Wave wave, int sampleRate, double hz, float duty = 0.5f);
  void setFrequency(double hz) { step_ = hz / sampleRate_; }
  float next();

 private:
  Wave wave_;
  double sampleRate_;
  double step_ = 0;
  double phase_ = 0;  // in cycles, [0, 1)
  float duty_;
};

class OnePole {
 public:
  OnePole(float cutoffHz, int sampleRate);
  void setCutoff(float hz);
  float lowpass(float x) { y_ += a_ * (x - y_); return y_; }
  float highpass(float x) { return x - lowpass(x); }

 private:
  int sampleRate_;
  float a_ = 1;
  float y_ = 0;
};

// Attack and release are linear; the decay towards the sustain level is
// exponential with `decay` as its time constant. Times in seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0;
  float sustain = 1;
  float release = 0.02f;
  // Level `t` seconds into a note whose key is held for `gate` seconds.
  float at(double t, double gate) const;
  double length(double gate) const { return gate + release; }
};

// A mono mix. A looping track wraps whatever is added past its end round to
// its start, so a note or swell crossing the seam carries on seamlessly; a
// one-shot track drops it.
class Track {
 public:
  Track(double seconds, int sampleRate, bool loops);
  static size_t SamplesIn(double seconds, int sampleRate);
  void add(size_t index, float value);
  size_t size() const { return samples_.size(); }
  int sampleRate() const { return sampleRate_; }
  size_t indexAt(double seconds) const;
  // The frequency closest to `hz` that makes whole cycles over the track, so
  // a tone held through a loop meets itself at the seam.
  double wholeCycleHz(double hz) const;
  std::vector<float>& samples() { return samples_; }

 private:
  int sampleRate_;
  bool loops_;
  std::vector<float> samples_;
};

// One-pole lowpass of a loop as if it repeated forever: the filter starts in
// the state the loop's end leaves it in, so the first output follows the last.
void LowpassLoop(std::vector<float>& samples, float cutoffHz, int sampleRate);
// Scales so the largest magnitude is `peak` (a silent mix stays silent).
void Normalise(std::vector<float>& samples, float peak);
// Linear fades over the first and last samples, so a one-shot cannot click.
void FadeEdges(std::vector<float>& samples, size_t fadeIn, size_t fadeOut);

}  // namespace engine::synth
