#pragma once
// The backend of headless runs and tests: nothing is heard, but every call
// is kept, and a sound plays for its clip's length in unscaled time, so
// code can be checked for what it plays and when.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  enum class Call { Play, Pause, Resume, Stop };
  struct Record {
    Call call;
    std::string clip;
    double at;  // unscaled time
  };

  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) const override;

  const std::vector<Record>& history() const { return history_; }
  // Names of the clips sounding now (started, not paused, not ended).
  std::vector<std::string> sounding() const;
  // The volume a voice plays at; -1 when it is not active.
  float VolumeOf(VoiceId voice) const;

 private:
  struct Voice {
    const AudioClip* clip;
    bool loop;
    float volume;
    bool paused = false;
    double playedBeforePause = 0;  // seconds heard before the last resume
    double since;                  // unscaled time of the last start or resume
  };
  const Voice* Live(VoiceId voice) const;
  Voice* Live(VoiceId voice) { return const_cast<Voice*>(std::as_const(*this).Live(voice)); }

  std::map<VoiceId, Voice> voices_;
  std::vector<Record> history_;
  VoiceId next_ = 0;
};

}  // namespace engine
