#pragma once
// Pictures drawn turned, for the software renderer. SDL draws a turned
// picture as triangles, pixel by pixel, every frame: the crashed car and
// its shadow under the continue and game-over panels cost a millisecond
// that way. Once the same triangles of the same picture are drawn in two
// frames running, they are drawn once into a texture of the pixels they
// cover, which the frames after copy whole until the triangles change
// (turned, moved, faded or another picture). Other renderers draw
// triangles cheaply and keep drawing them.
#include <SDL.h>

#include <vector>

#include "platform/sdl/TiledQuad.h"

namespace engine::sdl {

class TurnedPictures {
 public:
  explicit TurnedPictures(SDL_Renderer* renderer);
  TurnedPictures(const TurnedPictures&) = delete;
  TurnedPictures& operator=(const TurnedPictures&) = delete;
  ~TurnedPictures();

  // Draws `mesh` of `picture` from a texture made for it; false when the
  // caller is to draw the triangles itself (seen for the first time, too
  // many of them, or not the software renderer).
  bool Draw(SDL_Texture* picture, const Mesh& mesh);
  // Lets go of what was not drawn since the last call.
  void EndFrame();
  // Meshes remembered, and those of them drawn from a texture.
  size_t size() const { return kept_.size(); }
  size_t made() const;

  // Larger meshes (a batch of particles, a road piece) change every frame.
  static constexpr size_t kMostVertices = 16;

 private:
  struct Kept {
    SDL_Texture* picture;
    Mesh mesh;
    SDL_Texture* turned = nullptr;  // made the second time the mesh is drawn
    SDL_Rect box{};                 // the pixels it covers
    bool drawn = true;              // since the last EndFrame
  };
  // Draws the mesh into a texture of its own; false if the renderer cannot.
  bool Make(Kept& kept);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::vector<Kept> kept_;
};

}  // namespace engine::sdl
