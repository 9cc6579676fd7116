#pragma once
// Plays notes and drum hits into a track, and renders a looping song from
// note tables and drum patterns on a grid of equal steps.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace engine::synth {

struct Voice {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  Envelope envelope;
  float gain = 1;
  float cutoffHz = 20000;  // one-pole lowpass that softens the voice
};

double MidiToHz(int note);

// One note of `gate` seconds at `start` seconds; its release rings on after.
void PlayNote(Track& track, const Voice& voice, double start, double hz, double gate);

void Kick(Track& track, double start, float gain);
void Snare(Track& track, Noise& noise, double start, float gain);
void HiHat(Track& track, Noise& noise, double start, float gain);

struct Note {
  int step;
  int steps;  // how long the key is held
  int midi;
};

struct Part {
  Voice voice;
  std::vector<Note> notes;
};

enum class Drum { Kick, Snare, HiHat };

// `pattern` has one character per step, 'x' for a hit; it repeats over the song.
struct DrumLine {
  Drum drum;
  std::string pattern;
  float gain;
};

struct Song {
  double seconds;
  int steps;
  std::vector<Part> parts;
  std::vector<DrumLine> drums;
};

// A pumping bass line: notes of `stepsPerNote` alternating between each root
// and the octave above it, `stepsPerRoot` steps per root.
std::vector<Note> OctaveBass(const std::vector<int>& roots, int stepsPerRoot, int stepsPerNote);

Track RenderSong(const Song& song, int sampleRate, uint32_t noiseSeed);

}  // namespace engine::synth
