#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSynth.h"
#include "platform/log/Debug.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 32;
constexpr int kChannelBits = 8;  // a voice id is serial << 8 | channel
constexpr VoiceId kChannelMask = (1u << kChannelBits) - 1;
constexpr VoiceId kWaiting = kChannelMask;  // the "channel" of a voice whose sound is not ready yet

// Samples in the device's format, and the chunk that plays them.
struct LoadedSound {
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;
};

bool OpenDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
  error = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// The sounds are synthesised on worker threads, one each, while the game
// starts. A voice asked for before its sound is ready waits, without
// holding up the frame, and starts at the first call or frame after the
// sound is done; until then it counts as playing.
class MixerAudioBackend final : public AudioBackend {
 public:
  MixerAudioBackend() {
    Mix_AllocateChannels(kChannels);
    Mix_QuerySpec(&freq_, &format_, &channels_);
    for (GameSound s : kAllGameSounds) {
      synthesised_[static_cast<size_t>(s)] = std::async(std::launch::async, [s] { return Synthesise(s); });
    }
  }

  ~MixerAudioBackend() override {
    Mix_HaltChannel(-1);
    for (auto& pending : synthesised_) {
      if (pending.valid()) pending.wait();
    }
    for (LoadedSound& s : sounds_) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Play(const AudioClip& clip, bool loop, float volume) override {
    StartReadyVoices();
    if (!Ready(clip.sound())) {
      if (Mix_Playing(-1) + static_cast<int>(waiting_.size()) >= kChannels) return 0;  // no voice free for it
      const VoiceId id = (++serial_ << kChannelBits) | kWaiting;
      waiting_.push_back({id, clip.sound(), loop, volume, false});
      return id;
    }
    return Start(clip.sound(), loop, volume, ++serial_);
  }

  void Pause(VoiceId voice) override {
    StartReadyVoices();
    if (WaitingVoice* w = Waiting(voice)) w->paused = true;
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
  }
  void Resume(VoiceId voice) override {
    StartReadyVoices();
    if (WaitingVoice* w = Waiting(voice)) w->paused = false;
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
  }
  void Stop(VoiceId voice) override {
    StartReadyVoices();
    std::erase_if(waiting_, [voice](const WaitingVoice& w) { return w.id == voice; });
    if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
  }
  void SetVolume(VoiceId voice, float volume) override {
    StartReadyVoices();
    if (WaitingVoice* w = Waiting(voice)) w->volume = volume;
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, ToMixVolume(volume));
  }
  bool IsActive(VoiceId voice) const override {
    // Asking is a moment to start what waited (the backend itself is never const).
    const_cast<MixerAudioBackend*>(this)->StartReadyVoices();
    return ChannelOf(voice) >= 0 || std::any_of(waiting_.begin(), waiting_.end(),
                                                [voice](const WaitingVoice& w) { return w.id == voice; });
  }
  void Pump() override { StartReadyVoices(); }

 private:
  struct WaitingVoice {
    VoiceId id;
    GameSound sound;
    bool loop;
    float volume;
    bool paused;
  };

  // Plays a ready sound; the voice keeps the serial it was given when asked for.
  VoiceId Start(GameSound sound, bool loop, float volume, VoiceId serial) {
    Mix_Chunk* chunk = Loaded(sound).chunk;
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, ToMixVolume(volume));
    const VoiceId id = (serial << kChannelBits) | static_cast<VoiceId>(channel);
    voiceOn_[static_cast<size_t>(channel)] = id;
    return id;
  }

  void StartReadyVoices() {
    for (size_t i = 0; i < waiting_.size();) {
      const WaitingVoice w = waiting_[i];
      if (!Ready(w.sound)) {
        ++i;
        continue;
      }
      waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
      const VoiceId started = Start(w.sound, w.loop, w.volume, w.id >> kChannelBits);
      if (started == 0) continue;
      startedLate_[w.id] = started;
      if (w.paused) Mix_Pause(static_cast<int>(started & kChannelMask));
    }
  }

  WaitingVoice* Waiting(VoiceId voice) {
    auto it = std::find_if(waiting_.begin(), waiting_.end(), [voice](const WaitingVoice& w) { return w.id == voice; });
    return it == waiting_.end() ? nullptr : &*it;
  }

  bool Ready(GameSound sound) const {
    const auto& pending = synthesised_[static_cast<size_t>(sound)];
    return !pending.valid() || pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  static int ToMixVolume(float volume) {
    return static_cast<int>(SDL_clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
  }

  static LoadedSound Convert(const SampleBuffer& buffer, int freq, Uint16 format, int channels) {
    LoadedSound out;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, buffer.sampleRate, format, static_cast<Uint8>(channels), freq) < 0) {
      return out;
    }
    cvt.len = static_cast<int>(buffer.samples.size() * sizeof(int16_t));
    out.bytes.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(out.bytes.data(), buffer.samples.data(), static_cast<size_t>(cvt.len));
    cvt.buf = out.bytes.data();
    if (SDL_ConvertAudio(&cvt) < 0) return out;
    out.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    out.chunk = Mix_QuickLoad_RAW(out.bytes.data(), static_cast<Uint32>(out.bytes.size()));
    return out;
  }

  // The sound in the device's format, waiting for its synthesis the first time.
  LoadedSound& Loaded(GameSound sound) {
    const size_t i = static_cast<size_t>(sound);
    if (synthesised_[i].valid()) {
      try {
        sounds_[i] = Convert(synthesised_[i].get(), freq_, format_, channels_);
      } catch (const std::exception& e) {
        Debug::LogError(std::string("Audio: cannot synthesise ") + SoundName(sound) + ": " + e.what());
      }
    }
    return sounds_[i];
  }

  // The channel still playing (or paused on) this voice; -1 once it ended.
  int ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    if ((voice & kChannelMask) == kWaiting) {
      auto it = startedLate_.find(voice);
      if (it == startedLate_.end()) return -1;
      voice = it->second;
    }
    const int channel = static_cast<int>(voice & kChannelMask);
    if (channel >= kChannels || voiceOn_[static_cast<size_t>(channel)] != voice) return -1;
    return Mix_Playing(channel) ? channel : -1;
  }

  int freq_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::array<std::future<SampleBuffer>, std::size(kAllGameSounds)> synthesised_;
  std::array<LoadedSound, std::size(kAllGameSounds)> sounds_;
  std::array<VoiceId, kChannels> voiceOn_{};
  std::vector<WaitingVoice> waiting_;
  std::unordered_map<VoiceId, VoiceId> startedLate_;  // the id a waiting voice was given -> the voice it became
  VoiceId serial_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudio(std::string& error) {
  if (!OpenDevice(error)) {
    const std::string deviceError = error;
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenDevice(error)) {
      error = "no audio device (" + deviceError + "), and the dummy driver failed: " + error;
      return nullptr;
    }
    Debug::LogWarning("Audio: no sound device (" + deviceError + "); the sound plays silently");
  }
  return std::make_unique<MixerAudioBackend>();
}

}  // namespace engine::sdl
