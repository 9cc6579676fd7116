/*
 * Holds the kit in use in a function-local static, built as a BackendClient on first use; Install
 * replaces it, and the replaced kit is destroyed.
 */
#include "platform/social/SocialBackend.h"

#include "platform/social/backend/BackendClient.h"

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

}  // namespace engine
