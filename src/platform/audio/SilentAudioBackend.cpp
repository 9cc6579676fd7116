/*
 * Simulates playback with arithmetic on the unscaled clock, so nothing has to tick for a sound to
 * end. Live works out from the stored times whether a voice is still going, and the controls ask
 * it first: on an ended or unknown id they change nothing and record nothing. Ended voices stay in
 * the map until the next Play sweeps them out.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/time/Time.h"

namespace engine {

VoiceId SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  std::erase_if(voices_, [this](const auto& entry) { return !Live(entry.first); });
  const double now = Time::unscaledTime();
  // Ids start at 1, leaving 0 free to mean no voice. The clip is kept by pointer, so it must
  // outlive the voice.
  voices_.emplace(++next_, Voice{&clip, loop, volume, false, 0, now});
  history_.push_back({Call::Play, clip.name(), now});
  return next_;
}

void SilentAudioBackend::Pause(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v || v->paused) return;
  const double now = Time::unscaledTime();
  v->playedBeforePause += now - v->since;
  v->paused = true;
  history_.push_back({Call::Pause, v->clip->name(), now});
}

void SilentAudioBackend::Resume(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v || !v->paused) return;
  v->since = Time::unscaledTime();
  v->paused = false;
  history_.push_back({Call::Resume, v->clip->name(), v->since});
}

void SilentAudioBackend::Stop(VoiceId voice) {
  Voice* v = Live(voice);
  if (!v) return;
  // Recorded before the erase, which invalidates v.
  history_.push_back({Call::Stop, v->clip->name(), Time::unscaledTime()});
  voices_.erase(voice);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Live(voice)) v->volume = volume;
}

bool SilentAudioBackend::IsActive(VoiceId voice) const { return Live(voice) != nullptr; }

float SilentAudioBackend::VolumeOf(VoiceId voice) const {
  const Voice* v = Live(voice);
  return v ? v->volume : -1;
}

std::vector<std::string> SilentAudioBackend::sounding() const {
  std::vector<std::string> names;
  for (const auto& [id, v] : voices_) {
    if (Live(id) && !v.paused) names.push_back(v.clip->name());
  }
  return names;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Live(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return nullptr;
  const Voice& v = it->second;
  // Returns before the clock sum, which would count paused time as heard. After 2 s played, a
  // pause and 1 s resumed, the sum is 3 s.
  if (v.loop || v.paused) return &v;
  const double heard = v.playedBeforePause + (Time::unscaledTime() - v.since);
  return heard < v.clip->length() ? &v : nullptr;
}

}  // namespace engine
