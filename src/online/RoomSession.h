#pragma once
// What the online screens share about the room service's connection:
// connecting (or reusing the open connection), leaving, and the way home.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

namespace online {

// Connects with the stored settings, or, when a connection is already open
// (a lobby left for the menu keeps it), calls `connected` as soon as that
// connection is free to ask, since the service says hello only once.
engine::Routine ConnectOrReuse(std::function<void()> connected);

// The name the player goes by in rooms: the stored "NickName", or, for a
// player who never typed one, "Player " and a number from 0 to 999.
std::string ChosenNickName();

// Leaves the room and the lobby (each only when in it).
void LeaveRoomAndLobby();

// HomeButton_DisconnectAndLoad: disconnects, waits frame by frame until the
// service reports no connection (at once when there never was one), runs
// `beforeLoad` (if any), then loads "MainMenu".
engine::Routine HomeButton_DisconnectAndLoad(std::function<void()> beforeLoad = {});

// The phone's back key went down this frame (Escape, where the game plays
// a phone): the lobbies take it as a press of their home button, the race
// as one of its pause button.
bool BackKeyDown();

// The online screens' panel slide: 0.5 s to `to`; a new slide of a panel
// replaces the one under way.
void SlidePanel(const engine::Ref<engine::RectTransform>& panel, engine::Vector2 to);
inline constexpr float kSlideSeconds = 0.5f;

}  // namespace online
