#include "platform/social/SocialBackend.h"

#include <typeinfo>

#include "platform/social/backend/BackendClient.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {
std::unique_ptr<SocialBackend>& Installed() {
  static std::unique_ptr<SocialBackend> backend = std::make_unique<BackendClient>();
  return backend;
}
}  // namespace

SocialBackend& SocialBackend::Current() { return *Installed(); }

void SocialBackend::Install(std::unique_ptr<SocialBackend> backend) {
  Installed() = backend ? std::move(backend) : std::make_unique<BackendClient>();
}

namespace {
// The real kit's sign-in, guest name and held scores belong to the game
// that ran, so a reset starts a fresh one, as a new process would; a kit a
// test installed is that test's to keep.
void StartAfresh() {
  SocialBackend& kit = *Installed();
  if (typeid(kit) == typeid(BackendClient)) SocialBackend::Install(nullptr);
}
const StaticReset reset{ResetStage::Systems, &StartAfresh};
}  // namespace

}  // namespace engine
