/*
 * Plays one clip at a time through the installed backend, keeping the voice's id, paused flag and
 * last applied volume in voice_. The calls on the source are passed on to that voice, enabling the
 * component may start it, and disabling stops it.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace engine {

float AudioSource::EffectiveVolume() const { return mute ? 0 : Clamp01(volume); }

void AudioSource::Play() {
  AudioBackend& backend = Audio::backend();
  // A paused voice that is still active is resumed and not restarted; in other cases the old voice
  // is stopped and the clip starts afresh.
  if (voice_.paused && backend.IsActive(voice_.id)) {
    UnPause();
    return;
  }
  backend.Stop(voice_.id);
  voice_.Clear();
  // With no clip set, Play still ends the previous sound.
  if (!clip) return;
  voice_.appliedVolume = EffectiveVolume();
  voice_.id = backend.Play(*clip, loop, voice_.appliedVolume);
}

void AudioSource::Pause() {
  if (!Audio::backend().IsActive(voice_.id) || voice_.paused) return;
  Audio::backend().Pause(voice_.id);
  voice_.paused = true;
}

void AudioSource::UnPause() {
  if (!voice_.paused) return;
  Audio::backend().Resume(voice_.id);
  voice_.paused = false;
}

void AudioSource::Stop() {
  Audio::backend().Stop(voice_.id);
  voice_.Clear();
}

// The backend counts a paused voice as active, so the flag has to be checked as well.
bool AudioSource::isPlaying() const { return !voice_.paused && Audio::backend().IsActive(voice_.id); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  // Volume and mute are plain fields: a change reaches the voice here.
  const float wanted = EffectiveVolume();
  if (voice_.id != 0 && wanted != voice_.appliedVolume) {
    Audio::backend().SetVolume(voice_.id, wanted);
    voice_.appliedVolume = wanted;
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
