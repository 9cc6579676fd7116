#pragma once
// A playable sound: one of the game's synthesised sounds. Clips are shared
// and live as long as the program, so sources may point at them freely.
#include <string>

#include "platform/audio/SoundSynth.h"

namespace engine {

class AudioClip {
 public:
  static const AudioClip& Of(GameSound sound);

  GameSound sound() const { return sound_; }
  std::string name() const { return SoundName(sound_); }
  bool isLoop() const { return IsLoop(sound_); }
  // Seconds of one pass, from the sound's recipe.
  float length() const;

 private:
  explicit AudioClip(GameSound sound) : sound_(sound) {}
  GameSound sound_;
  mutable float length_ = -1;
};

}  // namespace engine
