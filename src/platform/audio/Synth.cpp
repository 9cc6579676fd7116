#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

namespace {

// Share of the distance to the input that a one-pole lowpass covers per sample.
double OnePoleCoefficient(double cutoffHz, int sampleRate) {
  return 1 - std::exp(-kTwoPi * cutoffHz / sampleRate);
}

// Smooths the step of a hard edge over the two samples around it. `t` is the
// phase since the edge, `dt` the phase advance per sample.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, int sampleRate, double hz, float duty)
    : wave_(wave), sampleRate_(sampleRate), duty_(duty) {
  setFrequency(hz);
}

float Oscillator::next() {
  const double p = phase_;
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(kTwoPi * p);
      break;
    case Wave::Triangle:
      v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
      break;
    case Wave::Square:
      // Less the pulse's mean, so a narrow pulse carries no DC offset.
      v = (p < duty_ ? 1 : -1) - (2 * duty_ - 1);
      v += PolyBlep(p, step_);
      v -= PolyBlep(std::fmod(p + 1 - duty_, 1.0), step_);
      break;
  }
  phase_ += step_;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

OnePole::OnePole(float cutoffHz, int sampleRate) : sampleRate_(sampleRate) {
  setCutoff(cutoffHz);
}

void OnePole::setCutoff(float hz) {
  a_ = static_cast<float>(OnePoleCoefficient(hz, sampleRate_));
}

float Envelope::at(double t, double gate) const {
  auto held = [this](double s) {
    if (s < attack) return s / attack;
    if (decay <= 0) return static_cast<double>(sustain);
    return sustain + (1 - sustain) * std::exp(-(s - attack) / decay);
  };
  if (t < 0) return 0;
  if (t <= gate) return static_cast<float>(held(t));
  const double releasing = 1 - (t - gate) / release;
  return releasing > 0 ? static_cast<float>(held(gate) * releasing) : 0.0f;
}

Track::Track(double seconds, int sampleRate, bool loops)
    : sampleRate_(sampleRate),
      loops_(loops),
      samples_(SamplesIn(seconds, sampleRate), 0.0f) {}

size_t Track::SamplesIn(double seconds, int sampleRate) {
  return static_cast<size_t>(std::lround(seconds * sampleRate));
}

void Track::add(size_t index, float value) {
  if (loops_) {
    samples_[index % samples_.size()] += value;
  } else if (index < samples_.size()) {
    samples_[index] += value;
  }
}

size_t Track::indexAt(double seconds) const {
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * sampleRate_));
}

double Track::wholeCycleHz(double hz) const {
  const double loopSeconds = static_cast<double>(samples_.size()) / sampleRate_;
  return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

void LowpassLoop(std::vector<float>& samples, float cutoffHz, int sampleRate) {
  if (samples.empty()) return;
  // A pass that starts from state y ends at g * y + c, with g = (1 - a)^n and
  // c the end of a pass from 0. The loop's own start is the fixed point
  // c / (1 - g), exact however short the loop is against the filter.
  const double a = OnePoleCoefficient(cutoffHz, sampleRate);
  double y = 0;
  for (float x : samples) y += a * (x - y);
  y /= 1 - std::pow(1 - a, static_cast<double>(samples.size()));
  for (float& x : samples) {
    y += a * (x - y);
    x = static_cast<float>(y);
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float largest = 0;
  for (float x : samples) largest = std::max(largest, std::abs(x));
  if (largest == 0) return;
  const float gain = peak / largest;
  for (float& x : samples) x *= gain;
}

void FadeEdges(std::vector<float>& samples, size_t fadeIn, size_t fadeOut) {
  const size_t n = samples.size();
  fadeIn = std::min(fadeIn, n);
  fadeOut = std::min(fadeOut, n);
  for (size_t i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / fadeIn;
  for (size_t i = 0; i < fadeOut; ++i) samples[n - 1 - i] *= static_cast<float>(i) / fadeOut;
}

}  // namespace engine::synth
