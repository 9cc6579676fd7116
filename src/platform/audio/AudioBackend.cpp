/*
 * Holds the one installed audio backend, silent from first use and never left null, as SetBackend
 * replaces a null pointer with a new silent backend.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/SilentAudioBackend.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend>& Installed() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  return backend;
}
}  // namespace

AudioBackend& Audio::backend() { return *Installed(); }

// The old backend is destroyed here, so a reference from backend() must not be kept across this
// call.
void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  Installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
