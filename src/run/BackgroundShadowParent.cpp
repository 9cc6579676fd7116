/*
 * Takes the material as it is at the call, so Background_Road calls again after changing surface.
 */
#include "run/BackgroundShadowParent.h"

#include "platform/core/GameObject.h"
#include "run/RequireComponent.h"

void BackgroundShadowParent::SetASParentMaterial() {
  RequireComponent<engine::SpriteRenderer>(gameObject()).material = parentMaterial->material;
}
