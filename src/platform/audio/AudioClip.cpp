#include "platform/audio/AudioClip.h"

#include <array>
#include <iterator>

namespace engine {

const AudioClip& AudioClip::Of(GameSound sound) {
  static const auto clips = [] {
    std::array<AudioClip*, std::size(kAllGameSounds)> all{};
    for (GameSound s : kAllGameSounds) all[static_cast<size_t>(s)] = new AudioClip(s);
    return all;
  }();
  return *clips.at(static_cast<size_t>(sound));
}

float AudioClip::length() const {
  // Measured at the lowest rate, as it always was, so lengths stay the same
  // to the last bit; worked out from the recipe's duration.
  if (length_ < 0) length_ = SynthesisedSeconds(sound_, 8000);
  return length_;
}

}  // namespace engine
