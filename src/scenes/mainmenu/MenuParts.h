#pragma once
// The builders of the menu's parts. Each creates its widgets under the
// menu's canvas and wires them to the two controllers.
#include <string>

#include "menus/MainMenuButtonManager.h"
#include "menus/MainMenu_SceneManager.h"
#include "platform/core/GameObject.h"
#include "scenes/kit/SceneKit.h"

namespace scenes::menu_parts {

struct Controllers {
  MainMenuButtonManager& menu;
  MainMenu_SceneManager& panels;
};

// A full-screen panel at `parkedAt` with our panel art behind a title.
engine::GameObject* SlidingPanel(const std::string& name, engine::GameObject& parent, const std::string& title,
                                 engine::Vector2 parkedAt);
// A button calling `operation` on `target`.
template <class T>
engine::Button* Bind(engine::Button* button, T& target, void (T::*operation)()) {
  button->onClick.AddListener(&target, operation);
  return button;
}
// A round button with one of the menu's icons.
engine::Button* IconButton(const std::string& name, engine::GameObject& parent, const std::string& icon,
                           kit::Anchor anchor, engine::Vector2 position, float size, engine::Color face);

void BuildMainScreen(engine::GameObject& components, Controllers c);
void BuildProfilePanel(engine::GameObject& components, Controllers c);
void BuildSidePanels(engine::GameObject& components, Controllers c);
// The car shop: the garage's cars, drivers and coins (GarageParts.h).
void BuildGarage(engine::GameObject& components, Controllers c);
void BuildPopUps(engine::GameObject& canvas, Controllers c);
void BuildSplashOverlay();
// The coin packs and ad removal, as one group centred at `at` on `tab`.
void BuildCoinPacks(engine::GameObject& tab, engine::Vector2 at);
void LocaliseMenuLabels(engine::GameObject& canvas);

}  // namespace scenes::menu_parts
