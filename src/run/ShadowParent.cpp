/*
 * Start copies the parent's sprite once, and in MultiplayerScene Update copies it again whenever
 * the two differ. Update uses parantSprite without looking it up, so ChangeShadowSprite must have
 * filled it first.
 */
#include "run/ShadowParent.h"

#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "run/RequireComponent.h"

using namespace engine;

void ShadowParent::Start() {
  inst = this;
  ChangeShadowSprite();
}

void ShadowParent::ChangeShadowSprite() {
  if (!parantSprite) parantSprite = transform().parent()->gameObject().GetComponent<SpriteRenderer>();
  RequireComponent<SpriteRenderer>(gameObject()).sprite = parantSprite->sprite;
}

void ShadowParent::Update() {
  if (SceneManager::activeSceneName() != "MultiplayerScene") return;
  SpriteRenderer& own = RequireComponent<SpriteRenderer>(gameObject());
  if (own.sprite != parantSprite->sprite) own.sprite = parantSprite->sprite;
}
