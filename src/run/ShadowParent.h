#pragma once
// A shadow copy of a sprite: shows its parent's picture. In the online race
// it follows the parent's picture changes every frame.
//
// Scene data: parantSprite (optional: the parent's SpriteRenderer is used
// when it is not set). The object carries its own SpriteRenderer.
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/state/ProcessState.h"

class ShadowParent : public engine::Script<ShadowParent> {
 public:
  engine::Ref<engine::SpriteRenderer> parantSprite;

  static inline engine::Ref<ShadowParent> inst;

  void Start() override;
  void Update() override;

  void ChangeShadowSprite();
 private:
  static inline const engine::StaticValues statics_{inst};
};
