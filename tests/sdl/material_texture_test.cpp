// A material with its own texture draws that picture in the renderer's quad;
// without one, the renderer's sprite is drawn.
#include <SDL.h>

#include <string>

#include "SdlEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace engine;

class MaterialTextureTest : public SdlWindowTest {
 protected:
  void SetUp() override { OpenWindow(100, 100); }

  // The colour drawn at the middle of the window.
  SDL_Color Middle() {
    Engine::Frame(1.0f / 60);
    renderer->Draw();
    Uint8 rgb[3] = {};
    const SDL_Rect middle{50, 50, 1, 1};
    SDL_RenderReadPixels(window.renderer(), &middle, SDL_PIXELFORMAT_RGB24, rgb, 3);
    return {rgb[0], rgb[1], rgb[2], 255};
  }
};

TEST_F(MaterialTextureTest, TheMaterialsTextureIsDrawnInPlaceOfTheSprite) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform.localPosition = {0, 0, -10};
  camera->AddComponent<Camera>()->orthographicSize = 0.5f;
  auto* surface = GameObject::Create("Surface")->AddComponent<SpriteRenderer>();
  surface->sprite = Sprite::Load("sprites/red.svg");

  const SDL_Color own = Middle();
  EXPECT_GT(own.r, 200);
  EXPECT_LT(own.b, 50);

  Material blue;
  blue.mainTexture = Sprite::Load("sprites/blue.svg");
  surface->material = blue;
  const SDL_Color textured = Middle();
  EXPECT_LT(textured.r, 50);
  EXPECT_GT(textured.b, 200);
}

}  // namespace
