#pragma once
// The textured road of the inverse-mode run (TexturedRoad.cpp).
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::textured_road {

// The surface with its five materials, its shadow and its four gates; the
// roadside strip; and the road's mover, which keeps the surface's pace.
void Build(engine::Camera& camera, const run_parts::Lanes& lanes, const run_parts::LaneLayout& layout);
// Its pictures, for the scene's preload.
std::vector<std::string> Pictures();

}  // namespace scenes::textured_road
