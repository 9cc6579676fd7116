#pragma once
// Where audio sources send their sounds: a device backend (src/platform/sdl)
// in the game window, a silent one everywhere else.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// A sound started by the backend. 0 is no voice; an id whose sound ended is
// ignored by every call, even once its voice plays something else.
using VoiceId = uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns 0 when the sound cannot start (no free voice, unknown clip).
  virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // True from Play until the sound ends or is stopped, paused or not.
  virtual bool IsActive(VoiceId voice) const = 0;
  // Called once a frame: a backend whose voices may wait for their sound
  // starts those that can start now.
  virtual void Pump() {}
};

class Audio {
 public:
  // The silent backend until a device backend is installed.
  static AudioBackend& backend();
  // nullptr goes back to a fresh silent backend.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
