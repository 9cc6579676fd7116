#pragma once
// A shadow copy of a textured surface: takes over its renderer's material.
//
// Scene data: parentMaterial. The object carries its own SpriteRenderer.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

class BackgroundShadowParent : public engine::Script<BackgroundShadowParent> {
 public:
  engine::Ref<engine::SpriteRenderer> parentMaterial;

  void SetASParentMaterial();
};
