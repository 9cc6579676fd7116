#pragma once
// A component that plays one clip: play, pause, resume, stop, loop, volume
// and mute. The sound goes to the installed audio backend; a source stops
// when it is disabled or destroyed.
#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public ScriptBase<AudioSource, Component> {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;  // starts playing each time it is enabled
  bool mute = false;         // keeps playing, silently
  float volume = 1;          // 0..1

  // From the start; a paused source resumes where it was instead.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Sounding: started, not paused, not ended (a muted source counts).
  bool isPlaying() const;

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The backend's voice of this source. A copy made by Instantiate starts
  // silent instead of sharing the original's voice.
  struct Voice {
    VoiceId id = 0;
    bool paused = false;
    float appliedVolume = 0;
    Voice() = default;
    Voice(const Voice&) {}
    Voice& operator=(const Voice&) = delete;
    void Clear() {
      id = 0;
      paused = false;
      appliedVolume = 0;
    }
  };
  float EffectiveVolume() const;
  Voice voice_;
};

}  // namespace engine
