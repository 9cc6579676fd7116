#pragma once
// The panels of the run's screen, built by BuildHud (HudBuilder.cpp), each
// with its buttons bound to the run's button controller or its own.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class ButtonManager;
class ScoreManager;

namespace scenes::run_parts {

// A dimming panel over the whole screen, hidden, holding a card named
// "Card" of `size` with `title` at its top.
engine::GameObject* Card(const std::string& name, engine::GameObject& canvas, const std::string& title,
                         engine::Vector2 size);

// The continue offer; its controller opens the game-over panel on request.
// `moneyIcon` is the in-run coin display, hidden while the offer shows the
// player's balance.
engine::GameObject* BuildContinuePanel(engine::GameObject& canvas, engine::GameObject& gameOverPanel,
                                       engine::GameObject& moneyIcon);
// The game-over card: score, best and balance for `score`, the driver's
// picture, and restart and home.
engine::GameObject* BuildGameOverPanel(engine::GameObject& canvas, ScoreManager& score, ButtonManager& buttons);
// The pause menu and the quit question behind it, set on `buttons`.
void BuildPauseMenu(engine::GameObject& canvas, ButtonManager& buttons);
// The template toast messages are copied from.
void BuildMessageTemplate();

}  // namespace scenes::run_parts
