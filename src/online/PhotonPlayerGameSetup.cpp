/*
 * Disconnects and then loads the main menu, through one coroutine shared by both public calls; the
 * first instance enabled becomes the shared photonPlayerGameSetup.
 */
#include "online/PhotonPlayerGameSetup.h"

#include "online/OnlineTags.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
// How long a disconnection may take before the menu loads anyway.
constexpr double kDisconnectWait = 3;
}  // namespace

void PhotonPlayerGameSetup::OnEnable() {
  if (!photonPlayerGameSetup) photonPlayerGameSetup = this;
}

void PhotonPlayerGameSetup::DisconnectPlayer() { StartCoroutine(DisconnectAndLoad()); }

void PhotonPlayerGameSetup::HomeButton_DisconnectPlayer() { StartCoroutine(HomeButton_DisconnectAndLoad()); }

Routine PhotonPlayerGameSetup::DisconnectAndLoad() {
  RoomClient::Disconnect();
  // Unscaled time keeps the limit at three real seconds even when a speed-up has set
  // Time::timeScale to 1.5.
  const double until = Time::unscaledTime() + kDisconnectWait;
  co_await WaitUntil([until] { return !RoomClient::IsConnected() || Time::unscaledTime() > until; });
  SceneManager::LoadScene(online_tags::MainMenu);
}

Routine PhotonPlayerGameSetup::HomeButton_DisconnectAndLoad() { return DisconnectAndLoad(); }
