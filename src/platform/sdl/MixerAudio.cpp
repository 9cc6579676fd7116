#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <future>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSynth.h"
#include "platform/log/Debug.h"

namespace engine::sdl {

namespace {

constexpr int kChannels = 32;
constexpr int kChannelBits = 8;  // a voice id is serial << 8 | channel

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
// starts; a sound's first play waits for its own synthesis only.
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
    Mix_Chunk* chunk = Loaded(clip.sound()).chunk;
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, ToMixVolume(volume));
    const VoiceId id = (++serial_ << kChannelBits) | static_cast<VoiceId>(channel);
    voiceOn_[static_cast<size_t>(channel)] = id;
    return id;
  }

  void Pause(VoiceId voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
  }
  void Resume(VoiceId voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
  }
  void Stop(VoiceId voice) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
  }
  void SetVolume(VoiceId voice, float volume) override {
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, ToMixVolume(volume));
  }
  bool IsActive(VoiceId voice) const override { return ChannelOf(voice) >= 0; }

 private:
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
    const int channel = static_cast<int>(voice & ((1u << kChannelBits) - 1));
    if (channel >= kChannels || voiceOn_[static_cast<size_t>(channel)] != voice) return -1;
    return Mix_Playing(channel) ? channel : -1;
  }

  int freq_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  std::array<std::future<SampleBuffer>, std::size(kAllGameSounds)> synthesised_;
  std::array<LoadedSound, std::size(kAllGameSounds)> sounds_;
  std::array<VoiceId, kChannels> voiceOn_{};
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
