/*
 * Keeps the waiting room's labels, timers and start button in step with the room service. Room
 * callbacks lead to PlayerCountUpdate, which recounts the players and sets readyToStart and
 * readyToCountDown; Update reads those flags each frame to choose which timer runs and whether the
 * button shows. The master sends its timer to the others, whose RPC_SyncTimer overwrites their
 * own, and between such messages each phone counts by itself.
 */
#include "online/WaitingRoomController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "online/RoomController.h"
#include "online/RoomSession.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {
// Takes a copy, so the label keeps its line breaks while the log entry stays on one line.
std::string ReplaceNewlines(std::string text) {
  for (char& c : text) c = c == '\n' ? ',' : c;
  return text;
}
}  // namespace

void WaitingRoomController::Awake() {
  if (WaitingRoomController* older = waitingRoomController.get(); older && older != this) {
    Destroy(&older->gameObject());
  }
  waitingRoomController = this;
  DontDestroyOnLoad(&gameObject());
  // The handler and the timers are in place at creation: a call held for
  // this scene runs at the next input moment, before the components' Start.
  myPhotonView = gameObject().GetComponent<NetworkView>();
  if (myPhotonView) {
    myPhotonView->RegisterRpc("RPC_SyncTimer", [this](const RpcArgs& args) {
      // The timer is the master's to give; another player's is ignored.
      const CurrentRoom* room = RoomClient::currentRoom();
      // The sender must be in the current player list, be marked master and not be this phone;
      // with no room the answer is false.
      const bool fromMaster = room && std::any_of(room->players.begin(), room->players.end(), [&](const NetPlayer& p) {
        return p.actorNumber == args.sender() && p.isMasterClient && !p.isLocal;
      });
      if (!fromMaster) {
        Debug::LogWarning("RPC_SyncTimer from player " + std::to_string(args.sender()) + ", not the master: ignored");
        return;
      }
      RPC_SyncTimer(args.Float(0));
    });
  }
  ResetTimer();
}

void WaitingRoomController::OnEnable() { RoomClient::AddCallbackTarget(this); }
void WaitingRoomController::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

// Players who came in together (the friend lobby's start) get the
// master's timer as a newcomer does.
void WaitingRoomController::Start() {
  PlayerCountUpdate();
  // Relies on PlayerCountUpdate having just set playerCount; SendTimer does nothing on a phone
  // that is not the master.
  if (playerCount > 1) SendTimer();
}

void WaitingRoomController::PlayerCountUpdate() {
  const CurrentRoom* room = RoomClient::currentRoom();
  if (!room) return;
  playerCount = room->playerCount();
  Debug::Log("---------- Room Name ------------" + room->name);
  if (RoomNameText) RoomNameText->text = "Room Name : " + room->name;
  PlayerPrefs::SetInt(keys::PhotonRoomName, RoomNameDigits(room->name));
  roomSize = room->maxPlayers;
  if (playerCountDisplay) playerCountDisplay->text = std::to_string(playerCount) + " : 2";
  std::string names;
  for (const NetPlayer& p : room->players) names += (names.empty() ? "" : "\n") + p.nickName;
  if (playerNamesDisplay) playerNamesDisplay->text = names;
  Debug::Log("In the room: " + ReplaceNewlines(names));
  // A full room is tested first: with roomSize 4 and minPlayersToStart 2, four players set
  // readyToStart, three set readyToCountDown, and one clears both flags.
  if (playerCount == roomSize) {
    readyToStart = true;
  } else if (playerCount < minPlayersToStart) {
    readyToCountDown = false;
    readyToStart = false;
  } else {
    readyToCountDown = true;
  }
}

void WaitingRoomController::OnPlayerEnteredRoom(const NetPlayer&) {
  PlayerPrefs::SetString(keys::PhotonPlayerName, PlayerPrefs::GetString(keys::PhotonSharedPlayerName));
  PlayerCountUpdate();
  SendTimer();
}

void WaitingRoomController::SendTimer() {
  if (RoomClient::IsMasterClient() && myPhotonView) {
    myPhotonView->RPC("RPC_SyncTimer", RpcTarget::Others, {NetValue(static_cast<double>(timerToStartGame))});
  }
}

void WaitingRoomController::RPC_SyncTimer(float timeIn) {
  Debug::Log("RPC_SyncTimer " + TwoDigits(timeIn));
  timerToStartGame = timeIn;
  notFullRoomTimer = timeIn;
  // The full-room timer is only lowered here: at 10 it becomes 4 for a timeIn of 4, but stays 10
  // for 30.
  if (timeIn < fullRoomTimer) fullRoomTimer = timeIn;
}

// The player who left is named: the shared name of an earlier race may
// belong to someone else.
void WaitingRoomController::OnPlayerLeftRoom(const NetPlayer& otherPlayer) {
  if (GameObject* notice = GameObject::FindWithTag("OtherPlayerLeft")) {
    Debug::Log(otherPlayer.nickName + " has left");
    if (Text* label = notice->GetComponent<Text>()) {
      label->text = otherPlayer.nickName.empty() ? "Player 2 has left" : otherPlayer.nickName + " has left";
    }
    if (GameObject* car = GameObject::FindWithTag("PhotonPlayer")) car->SetActive(false);
  }
  PlayerCountUpdate();
}

void WaitingRoomController::Update() {
  if (online::BackKeyDown() && SceneManager::activeSceneName() == RoomController::WaitingSceneName) DelayCancel();
  WaitingForMorePlayers();
}

void WaitingRoomController::ResetTimer() {
  timerToStartGame = notFullRoomTimer = maxWaitTime;
  fullRoomTimer = maxFullRoomWaitTime;
}

// The start button is shown only to the master and only while enough
// players are in: after the opponent leaves, a race cannot start alone.
void WaitingRoomController::WaitingForMorePlayers() {
  // The timers start over each frame for a lone player, so no time already used up is carried over
  // when a second one arrives.
  if (playerCount <= 1) ResetTimer();
  const bool enough = readyToStart || readyToCountDown;
  if (PlayButton) PlayButton->SetActive(enough && RoomClient::IsMasterClient() && !startingGame);
  if (readyToStart) {
    fullRoomTimer -= Time::deltaTime();
    timerToStartGame = fullRoomTimer;
  } else if (readyToCountDown) {
    notFullRoomTimer += Time::deltaTime();
    timerToStartGame = notFullRoomTimer;
  }
  if (timerToStartDisplay) timerToStartDisplay->text = TwoDigits(timerToStartGame);
}

void WaitingRoomController::StartGame() {
  startingGame = true;
  if (!RoomClient::IsMasterClient() || playerCount < minPlayersToStart) return;
  // Closing comes before the load so nobody new can join a race already under way.
  RoomClient::SetRoomOpen(false);
  RoomClient::LoadLevel(RoomController::MultiplayerSceneName);
}

// The controller lives across loads for the race only: going home takes it along.
void WaitingRoomController::DelayCancel() {
  online::LeaveRoomAndLobby();
  // The lambda uses this object, so it has to live through the wait; it is destroyed just before
  // the main menu loads.
  StartCoroutine(online::HomeButton_DisconnectAndLoad([this] { Destroy(&gameObject()); }));
}

// Each run of digits loses its leading zeros before the runs are joined: Room10x05 gives 10 and 5,
// so 105, and a run of zeros counts as one 0.
int WaitingRoomController::RoomNameDigits(const std::string& name) {
  std::string joined;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    const size_t first = piece.find_first_not_of('0');
    joined += first == std::string::npos ? "0" : piece.substr(first);
    piece.clear();
  };
  for (char c : name) {
    if (c >= '0' && c <= '9') piece += c;
    else flush();
  }
  // A name that ends in digits has its last run still waiting in piece.
  flush();
  // Ten digits fit a long long, so std::stoll cannot overflow; the range check then turns
  // 2147483648 into 0 while 2147483647 is kept.
  if (joined.empty() || joined.size() > 10) return 0;
  const long long value = std::stoll(joined);
  return value > std::numeric_limits<int>::max() ? 0 : static_cast<int>(value);
}

std::string WaitingRoomController::TwoDigits(float value) {
  // Rounding comes before the sign is chosen, so -0.4 gives 00, not -00, and 2.5 gives 03 because
  // halves round away from zero.
  const long rounded = std::lround(value);
  char text[32];
  std::snprintf(text, sizeof text, "%s%02ld", rounded < 0 ? "-" : "", std::labs(rounded));
  return text;
}
