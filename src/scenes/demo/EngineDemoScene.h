#pragma once
// A small scene that exercises the engine: a timer that spawns falling
// balls from a template, a routine that counts seconds on a label, and a
// button that spawns on demand.
namespace scenes {

void BuildEngineDemoScene();

}  // namespace scenes
