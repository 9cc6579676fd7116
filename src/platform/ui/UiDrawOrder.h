#pragma once
// The live widgets of every root canvas in the order they are drawn (see
// Canvas.h). The window backend draws them in this order over the world;
// the event system tests touches against it from the end.
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

std::vector<Graphic*> UiGraphicsInDrawOrder();

}  // namespace engine
