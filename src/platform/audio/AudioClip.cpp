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
  // A sound lasts the same time at any sample rate; the lowest rate measures
  // it at a fraction of the cost of the playing rate.
  if (length_ < 0) length_ = Synthesise(sound_, 8000).seconds();
  return length_;
}

}  // namespace engine
