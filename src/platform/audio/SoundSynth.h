#pragma once
// Every sound of the game, synthesised at start-up: no audio file ships.
// The audio backend wraps these samples into playable chunks.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SampleBuffer {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono
  float seconds() const { return SecondsOf(samples.size(), sampleRate); }
  static float SecondsOf(size_t count, int sampleRate) { return static_cast<float>(count) / sampleRate; }
};

enum class GameSound { EngineLoop, MusicLoop, TrafficAmbience, Crash, Coin, Honk, Jingle, MenuMusic };

inline constexpr GameSound kAllGameSounds[] = {
    GameSound::EngineLoop, GameSound::MusicLoop, GameSound::TrafficAmbience, GameSound::Crash,
    GameSound::Coin,       GameSound::Honk,      GameSound::Jingle,          GameSound::MenuMusic};

// Deterministic: the same sound gives the same samples every time. Peaks sit
// at -1 dBFS; loops repeat without a seam, one-shots start and end silent.
// Throws std::invalid_argument for a sample rate outside 8000-192000 Hz.
SampleBuffer Synthesise(GameSound sound, int sampleRate = 44100);
// Synthesise(sound, sampleRate).seconds(), worked out without synthesising.
float SynthesisedSeconds(GameSound sound, int sampleRate = 44100);
const char* SoundName(GameSound sound);  // "EngineLoop", ...
bool IsLoop(GameSound sound);

}  // namespace engine
