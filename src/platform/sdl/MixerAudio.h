#pragma once
// The audio backend of the game window, on SDL2_mixer: every synthesised
// game sound becomes a ready chunk when the device opens.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace engine::sdl {

// Opens the audio device; when no sound card answers, the dummy driver
// (the sound is mixed and discarded). Returns nullptr and sets `error` when
// neither opens.
std::unique_ptr<AudioBackend> OpenMixerAudio(std::string& error);

}  // namespace engine::sdl
