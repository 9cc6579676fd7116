/*
 * Gives the online screens coroutines that wait on the room service's state without blocking the
 * frame, and small helpers that act at once.
 */
#include "online/RoomSession.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/SpriteAndUITweens.h"
#include "platform/tween/Tweens.h"
#include "prefs/Keys.h"

namespace online {

using namespace engine;

Routine ConnectOrReuse(std::function<void()> connected) {
  if (!RoomClient::IsConnected()) {
    RoomClient::ConnectUsingSettings();
    co_return;
  }
  // A lost connection ends the wait too, or the routine would never finish; the check below then
  // skips the callback.
  co_await WaitUntil([] { return RoomClient::IsConnectedAndReady() || !RoomClient::IsConnected(); });
  if (RoomClient::IsConnectedAndReady()) connected();
}

std::string ChosenNickName() {
  std::string stored = PlayerPrefs::GetString(prefs::keys::NickName);
  return stored.empty() ? "Player " + std::to_string(Random::Range(0, 1000)) : stored;
}

void LeaveRoomAndLobby() {
  if (RoomClient::InRoom()) RoomClient::LeaveRoom();
  if (RoomClient::InLobby()) RoomClient::LeaveLobby();
}

bool BackKeyDown() {
  return Application::platform() == RuntimePlatform::Android && Input::GetKeyDown(KeyCode::Escape);
}

Routine HomeButton_DisconnectAndLoad(std::function<void()> beforeLoad) {
  RoomClient::Disconnect();
  // The scene load waits until the disconnect has taken effect, so the main menu opens with no
  // connection left.
  co_await WaitUntil([] { return !RoomClient::IsConnected(); });
  if (beforeLoad) beforeLoad();
  SceneManager::LoadScene("MainMenu");
}

void SlidePanel(const Ref<RectTransform>& panel, Vector2 to) {
  if (!panel) return;
  // Two tweens on one panel would pull it towards different targets.
  KillTweensOf(*panel);
  DOAnchorPos(*panel, to, kSlideSeconds);
}

}  // namespace online
