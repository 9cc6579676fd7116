#pragma once
// The start scene, the first scene of every launch: our logo fades in and
// out before the menu, or, on an installation's first launch, the game goes
// straight into a run.
namespace scenes {

inline constexpr const char* kStartSceneName = "Start";

void BuildStartScene();

}  // namespace scenes
