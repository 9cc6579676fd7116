/*
 * Turns note tables and drum patterns into sound by adding every note and hit onto one shared
 * track. RenderSong converts grid steps to seconds, PlayNote and the drum functions set up fresh
 * oscillators and filters for each hit, and Hit runs them sample by sample. Only the noise
 * generator carries state from one hit to the next, so the order of drum lines and steps affects
 * the resulting samples.
 */
#include "platform/audio/Sequencer.h"

#include <cmath>

namespace engine::synth {

namespace {

// Calls `sample(t)` for every sample of a hit `seconds` long starting at `start`.
template <class Fn>
void Hit(Track& track, double start, double seconds, Fn&& sample) {
  const int sr = track.sampleRate();
  const size_t first = track.indexAt(start);
  const size_t count = static_cast<size_t>(seconds * sr);
  // Runs in time order, once per sample, because the callbacks advance their oscillators and
  // filters on each call. Indices past the end are left to the track, which wraps or drops them.
  for (size_t i = 0; i < count; ++i) track.add(first + i, sample(static_cast<double>(i) / sr));
}

float Decay(double t, double timeConstant) { return static_cast<float>(std::exp(-t / timeConstant)); }

// A few milliseconds of ramp so a hit starting mid-waveform does not click.
float Onset(double t) { return t < 0.002 ? static_cast<float>(t / 0.002) : 1.0f; }

}  // namespace

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void PlayNote(Track& track, const Voice& voice, double start, double hz, double gate) {
  Oscillator osc(voice.wave, track.sampleRate(), hz, voice.duty);
  OnePole filter(voice.cutoffHz, track.sampleRate());
  Hit(track, start, voice.envelope.length(gate), [&](double t) {
    return voice.gain * voice.envelope.at(t, gate) * filter.lowpass(osc.next());
  });
}

void Kick(Track& track, double start, float gain) {
  // The pitch drops fast from a punchy 150 Hz to a 45 Hz body.
  Oscillator body(Wave::Sine, track.sampleRate(), 150);
  Hit(track, start, 0.45, [&](double t) {
    // Only the step per sample changes and the phase runs on, so the sweep has no jumps.
    body.setFrequency(45 + 105 * std::exp(-t / 0.04));
    return gain * Onset(t) * Decay(t, 0.12) * body.next();
  });
}

void Snare(Track& track, Noise& noise, double start, float gain) {
  Oscillator body(Wave::Triangle, track.sampleRate(), 190);
  OnePole rattle(1200, track.sampleRate());
  Hit(track, start, 0.3, [&](double t) {
    const float snap = rattle.highpass(noise.next()) * Decay(t, 0.06);
    return gain * Onset(t) * (snap + 0.5f * body.next() * Decay(t, 0.04));
  });
}

void HiHat(Track& track, Noise& noise, double start, float gain) {
  OnePole first(7000, track.sampleRate());
  OnePole second(7000, track.sampleRate());
  Hit(track, start, 0.12, [&](double t) {
    // Each stage needs its own filter object, since each remembers its own past output.
    return gain * Onset(t) * Decay(t, 0.025) * second.highpass(first.highpass(noise.next()));
  });
}

std::vector<Note> OctaveBass(const std::vector<int>& roots, int stepsPerRoot, int stepsPerNote) {
  std::vector<Note> notes;
  for (size_t r = 0; r < roots.size(); ++r) {
    // With 16 steps per root and 2 per note, root 45 gives 45, 57, 45, 57 and so on. stepsPerNote
    // must be above zero for the loop to advance.
    for (int s = 0; s < stepsPerRoot; s += stepsPerNote) {
      const bool octave = (s / stepsPerNote) % 2 == 1;
      notes.push_back({static_cast<int>(r) * stepsPerRoot + s, stepsPerNote, roots[r] + (octave ? 12 : 0)});
    }
  }
  return notes;
}

Track RenderSong(const Song& song, int sampleRate, uint32_t noiseSeed) {
  Track track(song.seconds, sampleRate, true);
  const double step = song.seconds / song.steps;
  for (const Part& part : song.parts) {
    for (const Note& note : part.notes) {
      PlayNote(track, part.voice, note.step * step, MidiToHz(note.midi), note.steps * step);
    }
  }
  Noise noise(noiseSeed);
  for (const DrumLine& line : song.drums) {
    for (int s = 0; s < song.steps; ++s) {
      // A 16-character pattern plays four times over 64 steps. It must not be empty, as its size
      // is the divisor.
      if (line.pattern[s % line.pattern.size()] != 'x') continue;
      switch (line.drum) {
        case Drum::Kick: Kick(track, s * step, line.gain); break;
        case Drum::Snare: Snare(track, noise, s * step, line.gain); break;
        case Drum::HiHat: HiHat(track, noise, s * step, line.gain); break;
      }
    }
  }
  return track;
}

}  // namespace engine::synth
