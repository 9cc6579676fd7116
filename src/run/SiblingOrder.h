#pragma once
// Moving a child to the front or back of its parent's children (draw order
// of widgets, order of scrolling copies). Local pose is kept.
#include "platform/core/Transform.h"

void MoveToLastSibling(engine::Transform& child);
void MoveToFirstSibling(engine::Transform& child);
