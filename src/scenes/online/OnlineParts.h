#pragma once
// The pieces the online screens share: the camera and canvas, a card
// panel parked off screen, the home button and the search ring.
#include <string>

#include "platform/core/GameObject.h"
#include "scenes/kit/SceneKit.h"

namespace scenes::online_parts {

// The camera, the localisation tables and the screen's canvas.
engine::GameObject* Screen(const std::string& canvasName);
// A full-screen panel at `parkedAt` with our card art behind a title.
engine::GameObject* Card(const std::string& name, engine::GameObject& parent, const std::string& title,
                         engine::Vector2 parkedAt);
// The round button at the top left that leads home.
engine::Button* HomeButton(const std::string& name, engine::GameObject& parent);
// The radar with a ring running round it while something is awaited.
engine::GameObject* SearchRing(engine::GameObject& parent, engine::Vector2 position);
// A message object of a fixed set, hidden until its case comes.
engine::GameObject* Message(const std::string& name, engine::GameObject& parent, const std::string& text, float y);

inline constexpr engine::Color kRim{0.18f, 0.83f, 1.0f, 1};

}  // namespace scenes::online_parts
