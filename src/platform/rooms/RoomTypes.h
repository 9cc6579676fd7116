#pragma once
// What the game sees of the room service: players, rooms, the list entries
// of the lobby, and why a connection ended.
#include <string>
#include <vector>

#include "protocol/Protocol.h"

namespace engine {

using NetValue = rooms::Value;
using NetValues = rooms::Values;
using RpcTarget = rooms::RpcTarget;
using DisconnectCause = rooms::DisconnectCause;

struct NetPlayer {
  int actorNumber = 0;
  std::string nickName;
  bool isLocal = false;
  bool isMasterClient = false;
};

struct RoomOptions {
  int maxPlayers = 2;  // 0: the server's largest room
  bool isVisible = true;
  bool isOpen = true;
};

// One entry of the lobby's room list. A room that has gone is reported
// once more with no players.
struct RoomListEntry {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  bool removedFromList() const { return playerCount == 0 || !isVisible; }
};

// The room the local player is in.
struct CurrentRoom {
  std::string name;
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = true;
  std::vector<NetPlayer> players;  // in join order
  int playerCount() const { return static_cast<int>(players.size()); }
};

// Failure codes handed to the failed callbacks, with a message.
using RoomFailure = rooms::Failure;

}  // namespace engine
