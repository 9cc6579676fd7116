/*
 * Reorders siblings by detaching and re-attaching them; a child without a parent is left alone.
 */
#include "run/SiblingOrder.h"

#include <vector>

// Re-attaching a child appends it to its parent's children.
void MoveToLastSibling(engine::Transform& child) {
  engine::Transform* parent = child.parent();
  if (!parent) return;
  child.SetParent(nullptr, false);
  child.SetParent(parent, false);
}

void MoveToFirstSibling(engine::Transform& child) {
  engine::Transform* parent = child.parent();
  if (!parent) return;
  std::vector<engine::Transform*> others;
  for (engine::Transform* c : parent->children()) {
    if (c != &child) others.push_back(c);
  }
  // With a, b, c and child c, re-appending a and then b gives c, a, b.
  for (engine::Transform* c : others) MoveToLastSibling(*c);
}
