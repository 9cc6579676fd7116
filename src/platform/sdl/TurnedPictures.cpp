/*
 * Spots a mesh that comes back unchanged and replaces its triangles with one texture copy. Draw
 * looks the picture and mesh up among those kept: a new pair is only remembered, a known one is
 * rendered by Make when first needed and then copied to its box. EndFrame, called after a frame's
 * drawing, drops the pairs that frame did not draw, so a texture lives only while its mesh keeps
 * coming.
 */
#include "platform/sdl/TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

// Bytes are compared, so the slightest change of position, colour or texture coordinate makes a
// different mesh. The size test keeps memcmp inside both buffers.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0;
}

// Needs at least one vertex, which Draw sees to. The box grows outwards to whole pixels: x from
// 10.4 to 20.2 gives left 10 and width 21 - 10 = 11. A flat mesh still gets a side of 1.
SDL_Rect Covered(const std::vector<SDL_Vertex>& vertices) {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  return {left, top, std::max(1, static_cast<int>(std::ceil(x1)) - left), std::max(1, static_cast<int>(std::ceil(y1)) - top)};
}

}  // namespace

TurnedPictures::TurnedPictures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0 &&
              (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

TurnedPictures::~TurnedPictures() {
  for (Kept& k : kept_) {
    if (k.turned) SDL_DestroyTexture(k.turned);
  }
}

size_t TurnedPictures::made() const {
  return static_cast<size_t>(std::count_if(kept_.begin(), kept_.end(), [](const Kept& k) { return k.turned; }));
}

bool TurnedPictures::Draw(SDL_Texture* picture, const Mesh& mesh) {
  if (!software_ || mesh.vertices.empty() || mesh.vertices.size() > kMostVertices) return false;
  const auto same = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
    return k.picture == picture && k.mesh.indices == mesh.indices && SameVertices(k.mesh.vertices, mesh.vertices);
  });
  if (same == kept_.end()) {
    // A new entry counts as drawn, so it outlives this frame's EndFrame and is there to match in
    // the next.
    kept_.push_back({picture, mesh});
    return false;
  }
  same->drawn = true;
  // After a failed Make the entry stays without a texture: the caller draws the triangles and the
  // next Draw tries again.
  if (!same->turned && !Make(*same)) return false;
  const SDL_Rect& box = same->box;
  return SDL_RenderCopy(renderer_, same->turned, nullptr, &box) == 0;
}

bool TurnedPictures::Make(Kept& kept) {
  kept.box = Covered(kept.mesh.vertices);
  SDL_Texture* turned =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kept.box.w, kept.box.h);
  if (!turned) return false;
  std::vector<SDL_Vertex> shifted = kept.mesh.vertices;
  for (SDL_Vertex& v : shifted) {
    v.position.x -= static_cast<float>(kept.box.x);
    v.position.y -= static_cast<float>(kept.box.y);
  }
  // The picture's pixels are written as they are drawn, alpha and all, over
  // clear ones; copying the texture blends them as drawing them would.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(kept.picture, &blend);
  bool ok = SDL_SetRenderTarget(renderer_, turned) == 0;
  if (ok) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(kept.picture, SDL_BLENDMODE_NONE);
    ok = SDL_RenderGeometry(renderer_, kept.picture, shifted.data(), static_cast<int>(shifted.size()),
                            kept.mesh.indices.data(), static_cast<int>(kept.mesh.indices.size())) == 0;
    SDL_SetTextureBlendMode(kept.picture, blend);
    // The target goes back even when the triangles failed, or later drawing would land in this
    // texture.
    ok = SDL_SetRenderTarget(renderer_, nullptr) == 0 && ok;
  }
  if (!ok) {
    SDL_DestroyTexture(turned);
    return false;
  }
  SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
  kept.turned = turned;
  return true;
}

void TurnedPictures::EndFrame() {
  std::erase_if(kept_, [](Kept& k) {
    if (k.drawn) return false;
    if (k.turned) SDL_DestroyTexture(k.turned);
    return true;
  });
  for (Kept& k : kept_) k.drawn = false;
}

}  // namespace engine::sdl
