#pragma once
// Draws the user interface over the world: the live widgets of every root
// canvas in UI draw order. Images: picture or plain colour, preserveAspect,
// horizontal, vertical and radial fills. Texts: lines in their font, size
// and alignment. Skeleton graphics: their current frames, fitted. All in
// their DrawColor() (button tints and CanvasGroup alpha included), turned
// by their object's z angle about the pivot.
#include <SDL.h>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextTextures.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TiledQuad.h"

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace engine {
class Graphic;
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

namespace engine::sdl {

class UiDrawer {
 public:
  UiDrawer(SDL_Renderer* renderer, TextureCache& textures, Fonts& fonts, TextTextures& lines)
      : renderer_(renderer), textures_(textures), fonts_(fonts), lines_(lines) {}
  void Draw();

 private:
  void DrawImage(const Image& image);
  void DrawSkeleton(const SkeletonGraphic& skeleton);
  void DrawText(const Text& text);
  // The part `polygon` (in the unit square, t up) of `sprite`, or of plain
  // colour without one, stretched over `rect`.
  void DrawPicture(const Graphic& widget, const Sprite* sprite, Rect rect, const std::vector<Vector2>& polygon);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  Fonts& fonts_;
  TextTextures& lines_;
  Mesh mesh_;
};

}  // namespace engine::sdl
