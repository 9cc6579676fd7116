/*
 * Walks the widgets in draw order and draws each at once, so later ones cover earlier ones. A mask
 * above a widget becomes SDL's clip rectangle for that widget alone. Images and skeleton frames
 * share one picture routine, which copies upright boxes as rectangles and sends other shapes
 * through a reused triangle mesh. Texts are laid out first, then copied line by line. Positions
 * are worked out with y up and converted to SDL's y-down pixels last.
 */
#include "platform/sdl/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/sdl/ClipMesh.h"
#include "platform/sdl/Convert.h"
#include "platform/sdl/ImageFill.h"
#include "platform/sdl/UprightCopy.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiDrawOrder.h"

namespace engine::sdl {

namespace {

// Where a widget turns: its pivot on the screen (y up), and its z angle.
struct Turn {
  Vector2 pivot;
  float degrees;
};

// The pivot is a fraction of the rectangle: x 100, width 200 and pivot 0.25 turn about x 150.
// Without a RectTransform the centre serves.
Turn TurnOf(const Graphic& g, Rect rect) {
  const RectTransform* rt = g.rectTransform();
  const Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  return {{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y}, g.transform().eulerAngles().z};
}

// Counter-clockwise with y up, so it must run before the conversion to SDL pixels. At 90 degrees a
// point 1 to the right of the pivot lands 1 above it.
Vector2 Rotated(Vector2 p, const Turn& turn) {
  if (turn.degrees == 0) return p;
  const float a = turn.degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a), s = std::sin(a);
  const Vector2 d = p - turn.pivot;
  return turn.pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
}

// The box FilledPolygon gives for simple, horizontal and vertical fills:
// corners from the bottom left, counter-clockwise.
bool IsBox(const std::vector<Vector2>& p) {
  // The strict order of corners matters: DrawPicture takes p[0] as the low corner and p[2] as the
  // high one.
  return p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x &&
         p[0].x < p[1].x && p[1].y < p[2].y;
}

// The text of the field being typed into shows a caret after its last
// letter, blinking twice a second.
bool ShowsCaret(const Text& text) {
  const InputField* field = TextInput::focused();
  // Lit during the first half of each second: on at 12.3, off at 12.7.
  return field && field->textComponent.get() == &text && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
}

// Sizes as the window's fonts draw them.
class FontMetrics : public TextMetrics {
 public:
  // Handed to LayOutText, so lines are measured with the same faces and pixel sizes DrawText later
  // asks for.
  explicit FontMetrics(Fonts& fonts) : fonts_(fonts) {}
  float Width(const Text& text, int pixelSize, const std::string& line) override {
    int w = 0, h = 0;
    TTF_Font* font = fonts_.Get({text.font, text.bold}, pixelSize);
    // A missing font, an empty line or a failed measurement all count as zero width.
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }
  float Height(const Text& text, int pixelSize) override {
    TTF_Font* font = fonts_.Get({text.font, text.bold}, pixelSize);
    return font ? static_cast<float>(TTF_FontHeight(font)) : 0;
  }
  float LineSkip(const Text& text, int pixelSize) override {
    TTF_Font* font = fonts_.Get({text.font, text.bold}, pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
  }

 private:
  Fonts& fonts_;
};

// Limits drawing to the masks above a widget until it goes out of scope;
// false when the masks hide the widget entirely.
class MaskClip {
 public:
  MaskClip(SDL_Renderer* renderer, const Graphic& widget) : renderer_(renderer) {
    const std::optional<Rect> clip = RectMask2D::ClipOf(widget.gameObject());
    if (!clip) return;
    // An empty mask still sets the clip below; Draw then skips the widget and the destructor lifts
    // the clip.
    visible_ = clip->width > 0 && clip->height > 0;
    const SDL_FRect r = ToSdlRect(*clip);
    // Rounded outwards so partly covered edge pixels are kept. From x 10.4 with width 5.2 the clip
    // runs from 10 to 16, 6 pixels wide.
    const SDL_Rect pixels{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                          static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                          static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
    SDL_RenderSetClipRect(renderer_, &pixels);
    clipped_ = true;
  }
  ~MaskClip() {
    // Clears the clip instead of restoring an earlier one, so two of these must not be nested.
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // A copy's destructor would lift the clip while the original still needs it.
  MaskClip(const MaskClip&) = delete;
  MaskClip& operator=(const MaskClip&) = delete;
  bool visible() const { return visible_; }

 private:
  SDL_Renderer* renderer_;
  bool clipped_ = false;
  bool visible_ = true;
};

enum class Align { Start, Middle, End };

Align Horizontal(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return Align::Start;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return Align::End;
    default: return Align::Middle;
  }
}

// Start is the top.
Align Vertical(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return Align::Start;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return Align::End;
    default: return Align::Middle;
  }
}

}  // namespace

void UiDrawer::Draw() {
  for (const Graphic* g : UiGraphicsInDrawOrder()) {
    // Lives for one turn of the loop, so the clip is gone before the next widget sets its own.
    const MaskClip clip(renderer_, *g);
    if (!clip.visible()) continue;
    if (const auto* image = dynamic_cast<const Image*>(g)) {
      DrawImage(*image);
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      DrawText(*text);
    } else if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(g)) {
      DrawSkeleton(*skeleton);
    }
  }
}

void UiDrawer::DrawImage(const Image& image) {
  // An image without a sprite passes null and comes out as plain colour.
  DrawPicture(image, image.sprite.get(), image.FittedRect(image.ScreenRect()), FilledPolygon(image));
}

void UiDrawer::DrawSkeleton(const SkeletonGraphic& skeleton) {
  const Rect widget = skeleton.ScreenRect();
  for (const SpritePtr& frame : skeleton.state.CurrentFrames()) {
    // Each frame is fitted by its own aspect, and the full unit square shows all of it.
    if (frame) DrawPicture(skeleton, frame.get(), FitInside(widget, frame->aspect()), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  }
}

void UiDrawer::DrawPicture(const Graphic& widget, const Sprite* sprite, Rect rect, const std::vector<Vector2>& polygon) {
  const Color color = widget.DrawColor();
  // Fewer than three corners enclose nothing, as with a fill that leaves no area.
  if (color.a <= 0 || rect.width <= 0 || rect.height <= 0 || polygon.size() < 3) return;
  SDL_Texture* texture = nullptr;
  if (sprite) {
    texture = textures_.Get(*sprite, rect.width, rect.height);
    // A picture that cannot be decoded draws nothing; going on with a null texture would paint a
    // plain box.
    if (!texture) return;
  }
  // Uses the widget's own rectangle, not the fitted one in rect, so a picture narrowed to keep its
  // aspect still turns about the widget's pivot.
  const Turn turn = TurnOf(widget, widget.ScreenRect());
  const SDL_Color c = ToSdlColor(color);
  if (turn.degrees == 0 && IsBox(polygon)) {
    const Vector2 bottomLeft = ToSdlPoint({rect.x, rect.y});
    const Parallelogram quad{bottomLeft, {rect.width, 0}, {0, -rect.height}};
    const Vector2 lo = polygon[0], hi = polygon[2];
    // Texture y runs down while the polygon's runs up, hence 1 - y. A horizontal fill of a quarter
    // from the left has corners (0, 0) and (0.25, 1): s and u run 0 to 0.25, t runs 0 to 1 and
    // texture y 1 to 0.
    DrawUpright(renderer_, texture, quad, {{lo.x, hi.x, lo.y, hi.y, lo.x, hi.x, 1 - lo.y, 1 - hi.y}}, c);
    return;
  }
  mesh_.Clear();
  for (Vector2 st : polygon) {
    const Vector2 p = ToSdlPoint(Rotated({rect.x + st.x * rect.width, rect.y + st.y * rect.height}, turn));
    mesh_.vertices.push_back({{p.x, p.y}, c, {st.x, 1 - st.y}});
  }
  // A fan around corner 0: five corners give triangles 0 1 2, 0 2 3 and 0 3 4. It covers the shape
  // properly only if corner 0 sees all the others, as in a convex polygon.
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    for (int k : {0, i, i + 1}) mesh_.indices.push_back(k);
  }
  ClipToRect(mesh_, ScreenView());
  // Runs after the clipping, so only what is left gets split; plain colour has no texture to
  // sample.
  if (texture) SplitLargeTriangles(mesh_, texture);
  SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                     mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
}

void UiDrawer::DrawText(const Text& text) {
  const Color color = text.DrawColor();
  const RectTransform* rt = text.rectTransform();
  const bool caret = ShowsCaret(text);
  // An empty text is still laid out while its caret shows, so a blank input field can be seen to
  // have focus.
  if (color.a <= 0 || !rt || (text.text.empty() && !caret)) return;
  const Rect rect = text.ScreenRect();
  const float scale = std::fabs(rt->ScreenScale().y);
  // Under half a pixel there is nothing to read: size 20 at scale 0.02 would be 0.4 pixels.
  if (text.fontSize * scale < 0.5f) return;
  FontMetrics metrics(fonts_);
  const TextLines laid = LayOutText(text, {rect.width, rect.height}, scale, metrics);
  const int pixelSize = laid.pixelSize;
  const FontFace face{text.font, text.bold};
  TTF_Font* font = fonts_.Get(face, pixelSize);
  if (!font) return;

  const std::vector<std::string>& lines = laid.lines;
  const float step = static_cast<float>(TTF_FontLineSkip(font)) * text.lineSpacing;
  const float blockHeight = laid.blockHeight;
  // The top edge of the first line. In a box from y 100 to 200 with a block 40 high, it is 200 for
  // top, 170 for middle and 140 for bottom alignment.
  float top = rect.yMax();  // y up
  if (Vertical(text.alignment) == Align::Middle) top = rect.center().y + blockHeight / 2;
  if (Vertical(text.alignment) == Align::End) top = rect.y + blockHeight;
  const Turn turn = TurnOf(text, rect);
  const SDL_Color c = ToSdlColor(color);
  const Vector2 pivot = ToSdlPoint(turn.pivot);

  // Moves down by step even when a line has no texture, so blank lines keep their room.
  for (size_t i = 0; i < lines.size(); ++i, top -= step) {
    const LineTexture line = lines_.Get(face, pixelSize, lines[i]);
    const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
    // Each line is aligned by its own width, so centred lines of different lengths share a middle.
    float x = rect.x;
    if (Horizontal(text.alignment) == Align::Middle) x = rect.center().x - w / 2;
    if (Horizontal(text.alignment) == Align::End) x = rect.xMax() - w;
    // Whole pixels keep the glyphs as crisp as they were rasterised.
    const SDL_FRect dst = ToSdlRect({std::round(x), std::round(top - h), w, h});
    // SDL turns clockwise on its y-down screen; the engine's angles are counter-clockwise.
    if (line.texture) {
      // SDL wants the turning point relative to the line's own top left corner. All lines use the
      // same pivot, so the text turns as one block.
      const SDL_FPoint center{pivot.x - dst.x, pivot.y - dst.y};
      // Modulation stays on a texture after the copy, so it is set anew before each one.
      SDL_SetTextureColorMod(line.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(line.texture, c.a);
      SDL_RenderCopyExF(renderer_, line.texture, nullptr, &dst, -turn.degrees, &center, SDL_FLIP_NONE);
    }
    if (caret && i + 1 == lines.size()) {
      // Grows with the letters but never under 2 pixels: size 48 gives 3, while size 20 rounds to
      // 1 and is raised to 2.
      const SDL_FRect bar{dst.x + dst.w, dst.y, std::max(2.0f, std::round(static_cast<float>(pixelSize) / 16)), dst.h};
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &bar);
    }
  }
}

}  // namespace engine::sdl
