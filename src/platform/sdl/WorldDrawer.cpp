/*
 * Turns the world's visible components into screen quads, back to front, and hands them to SDL.
 * Draw sorts the components and passes each to an Append, which works out its quads; AppendQuad
 * copies an upright picture at once and gathers the other quads in a mesh shared by neighbours
 * with the same texture. Flush sends that mesh and must run before anything is drawn past it, or
 * the draw order breaks.
 */
#include "platform/sdl/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/ClipMesh.h"
#include "platform/sdl/Convert.h"
#include "platform/sdl/UprightCopy.h"

namespace engine::sdl {

namespace {

// One of the three pointers is set, and Draw picks the Append by it. They are borrowed from the
// world's objects, so an entry must not outlive the frame's drawing.
struct Entry {
  const SpriteRenderer* sprite = nullptr;
  const SkeletonAnimation* skeleton = nullptr;
  const ParticleSystem* particles = nullptr;
  int sortingOrder;
  float z;
};

std::vector<Entry> VisibleInDrawOrder() {
  std::vector<Entry> entries;
  for (const auto& go : World::Get().objects()) {
    if (!go->activeInHierarchy() || go->isTemplate()) continue;
    const float z = go->transform.position().z;
    for (const auto& component : go->components()) {
      if (!component->isActiveAndEnabled()) continue;
      const Component* c = component.get();
      if (const auto* r = dynamic_cast<const SpriteRenderer*>(c); r && r->sprite && r->color.a > 0) {
        entries.push_back({.sprite = r, .sortingOrder = r->sortingOrder, .z = z});
      } else if (const auto* k = dynamic_cast<const SkeletonAnimation*>(c); k && k->color.a > 0) {
        entries.push_back({.skeleton = k, .sortingOrder = k->sortingOrder, .z = z});
      } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c); p && !p->particles().empty()) {
        entries.push_back({.particles = p, .sortingOrder = p->sortingOrder, .z = z});
      }
    }
  }
  // Ties keep the order of collection, hence the stable sort. Order 0 at z 5 comes first, then
  // order 0 at z 1, then order 1 at z 9: z counts only within one sorting order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.z > b.z;
  });
  return entries;
}

// A world-space parallelogram to SDL pixels.
Parallelogram ToScreen(const Camera& camera, Vector2 origin, Vector2 sAxis, Vector2 tAxis) {
  auto toSdl = [&](Vector2 world) {
    const Vector3 p = camera.WorldToScreenPoint({world.x, world.y, 0});
    return ToSdlPoint({p.x, p.y});
  };
  // Each axis is a difference of two converted points, so the camera's position cancels out and
  // only its scaling and turning remain.
  const Vector2 o = toSdl(origin);
  return {o, toSdl(origin + sAxis) - o, toSdl(origin + tAxis) - o};
}

float Length(Vector2 v) { return std::hypot(v.x, v.y); }

}  // namespace

void WorldDrawer::Draw(const Camera& camera) {
  for (const Entry& e : VisibleInDrawOrder()) {
    if (e.sprite) {
      Append(camera, *e.sprite);
    } else if (e.skeleton) {
      Append(camera, *e.skeleton);
    } else {
      Append(camera, *e.particles);
    }
  }
  // The last batch is still open after the loop. Flushing it first lets its turned picture be
  // marked as drawn before EndFrame drops the unmarked ones.
  Flush();
  turned_.EndFrame();
}

void WorldDrawer::Append(const Camera& camera, const SpriteRenderer& r) {
  AppendPlaced(camera, *r.sprite, r.transform(), r.flipX, r.flipY, r.material, r.color);
}


void WorldDrawer::Append(const Camera& camera, const SkeletonAnimation& skeleton) {
  for (const SpritePtr& frame : skeleton.state.CurrentFrames()) {
    if (frame) AppendPlaced(camera, *frame, skeleton.transform(), false, false, Material{}, skeleton.color);
  }
}

void WorldDrawer::AppendPlaced(const Camera& camera, const Sprite& sprite, const Transform& t, bool flipX, bool flipY,
                               const Material& material, Color color) {
  const Vector3 scale = t.lossyScale();
  // Mirroring by flip or by a negative scale turns the picture about its pivot.
  const float sx = (scale.x < 0) != flipX ? -1.0f : 1.0f;
  const float sy = (scale.y < 0) != flipY ? -1.0f : 1.0f;
  // The size stays positive and sx, sy carry the mirroring, in both the pivot offset and the axes.
  // With width 4 and pivot 0.25 at x = 0, the plain picture runs from -1 to 3, the mirrored one
  // from 1 to -3. A flip and a negative scale together cancel.
  const Vector2 size{sprite.worldSize().x * std::fabs(scale.x), sprite.worldSize().y * std::fabs(scale.y)};
  const float angle = t.eulerAngles().z * std::numbers::pi_v<float> / 180;
  const float c = std::cos(angle), s = std::sin(angle);
  auto rotate = [&](Vector2 v) { return Vector2{v.x * c - v.y * s, v.x * s + v.y * c}; };
  const Vector3 at = t.position();
  const Vector2 origin = Vector2{at.x, at.y} + rotate({-sprite.pivot.x * size.x * sx, -sprite.pivot.y * size.y * sy});
  // A material's picture replaces only what is shown; size and pivot still come from the sprite.
  const Sprite* picture = material.mainTexture ? material.mainTexture.get() : &sprite;
  const Parallelogram quad = ToScreen(camera, origin, rotate({size.x * sx, 0}), rotate({0, size.y * sy}));
  if (picture->tiles.empty()) {
    AppendQuad(quad, picture, material, color);
    return;
  }
  // A stack: each tile its own quad over its band of the picture, bottom up.
  float below = 0;
  for (const SpritePtr& tile : picture->tiles) {
    // Tiles of heights 100 and 300 in a picture 400 high take the bands 0 to 0.25 and 0.25 to 1.
    // Neighbours compute their shared edge from the same sum, so they meet exactly.
    const float t0 = below / static_cast<float>(picture->height);
    below += static_cast<float>(tile->height);
    const float t1 = below / static_cast<float>(picture->height);
    AppendQuad({quad.At(0, t0), quad.sAxis, quad.tAxis * (t1 - t0)}, tile.get(), Material{}, color);
  }
}

void WorldDrawer::Append(const Camera& camera, const ParticleSystem& system) {
  const Sprite* sprite = system.sprite.get();
  for (const Particle& p : system.particles()) {
    if (p.color.a <= 0 || p.size <= 0) continue;
    // A particle's position is its centre: size 2 at (5, 5) starts at (4, 4).
    const Vector2 origin{p.position.x - p.size / 2, p.position.y - p.size / 2};
    AppendQuad(ToScreen(camera, origin, {p.size, 0}, {0, p.size}), sprite, Material{}, p.color);
  }
}

void WorldDrawer::AppendQuad(const Parallelogram& quad, const Sprite* sprite, const Material& material, Color color) {
  SDL_Texture* texture = nullptr;
  if (sprite) {
    // The picture's own drawn size: the quad holds mainTextureScale copies.
    const Vector2 tiles = material.mainTextureScale;
    // An axis of 300 pixels holding 3 copies asks for a picture 100 pixels long. The floor of
    // 0.001 keeps a zero scale from dividing by zero.
    texture = textures_.Get(*sprite, Length(quad.sAxis) / std::max(std::fabs(tiles.x), 1e-3f),
                            Length(quad.tAxis) / std::max(std::fabs(tiles.y), 1e-3f));
    if (!texture) return;
    if (quad.isAxisAligned()) {
      // The upright copy goes straight to the renderer, so quads gathered earlier must be drawn
      // first to stay beneath it.
      Flush();
      DrawUpright(renderer_, texture, quad, TilePieces(material), ToSdlColor(color));
      return;
    }
  }
  // An open batch of plain colour holds a null texture, which differs from no batch at all;
  // comparing the inner pointer also parts colour from pictures.
  if (batchTexture_ && *batchTexture_ != texture) Flush();
  batchTexture_ = texture;
  AppendTiledQuad(quad, material, ToSdlColor(color), mesh_);
}

void WorldDrawer::Flush() {
  // Clipping and splitting come before the lookup in turned_, which therefore compares the final
  // triangles. Clipping may leave none, and then nothing is drawn. Plain colour has no picture to
  // keep and goes directly to SDL_RenderGeometry, as does a mesh turned_ declines.
  if (batchTexture_) ClipToRect(mesh_, ScreenView());
  if (batchTexture_ && *batchTexture_) SplitLargeTriangles(mesh_, *batchTexture_);
  if (batchTexture_ && !mesh_.indices.empty() && !(*batchTexture_ && turned_.Draw(*batchTexture_, mesh_))) {
    SDL_RenderGeometry(renderer_, *batchTexture_, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  }
  mesh_.Clear();
  batchTexture_.reset();
}

}  // namespace engine::sdl
