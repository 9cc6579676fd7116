#pragma once
// The screen of the two-player scenes (TwoPlayerHud.cpp).
#include "platform/core/Color.h"

class TwoPlayerRace;

namespace scenes::two_player_hud {

// Player 1 blue, player 2 red: their cars' glow, names and distances.
inline constexpr engine::Color kPlayerColours[] = {{0.25f, 0.6f, 1.0f, 1}, {1.0f, 0.33f, 0.3f, 1}};

// Each player's distance in their top corner, the line between the two
// halves of the screen, the pause button and menu, and the result panel;
// wired to `race`.
void Build(TwoPlayerRace& race);

}  // namespace scenes::two_player_hud
