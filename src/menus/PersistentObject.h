#pragma once
// What the persistent components share: the (root) object lives across
// scene loads, and a scene loaded again does not add a second one. An
// object reloaded with its scene finds the one that survived (same name,
// already persistent) and removes itself.
namespace engine {
class GameObject;
}

namespace menus {

// Marks `go` to live across loads, or destroys it when a persistent object
// of its name already lives. True when `go` is the one kept.
bool KeepOnlyOne(engine::GameObject& go);

}  // namespace menus
