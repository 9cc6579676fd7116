// One frame of sprites, particles and widgets, drawn by the software
// renderer offscreen and held against a reference picture. Set
// TARMACRUSH_UPDATE_GOLDEN=1 to write the reference anew (then look at it).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ImageCompare.h"
#include "SdlEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Both the place the reference is read from and the place the update run writes to.
const fs::path kReference = fs::path(TARMACRUSH_TEST_DATA) / "golden" / "frame.png";
// Room for a newer font or SVG rasteriser, not for a missing widget: the
// Arabic label alone is 0.2 % of the frame.
constexpr double kMeanTolerance = 1.0;          // of 255
// Of 360 x 640 = 230400 pixels about 230 may differ, half of what the Arabic label covers.
constexpr double kDifferingTolerance = 0.001;  // of the pixels

// Returns the renderer so that the caller can still set flips, tint or material. The object
// belongs to the world, and nobody here deletes it.
SpriteRenderer* AddSprite(const char* name, const char* file, Vector3 at, int order) {
  GameObject* go = GameObject::Create(name);
  go->transform.localPosition = at;
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Load(file);
  r->sortingOrder = order;
  return r;
}

// The anchors are fractions of the parent's box, with (0, 0) at the bottom left and (1, 1) at the
// top right. Where they coincide, size is the widget's own size; where they lie apart, it is added
// to the stretch between them, so a negative value insets the widget.
RectTransform* AddWidget(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 at,
                         Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return rt;
}

// Anchored along the parent's whole top edge and 80 units narrower than it. One box thus serves
// for left-aligned and right-aligned text, and a negative y moves the label down.
Text* AddLabel(const char* name, Transform& parent, Vector2 at, std::string text, const char* font, TextAnchor align) {
  RectTransform* rt = AddWidget(name, parent, {0, 1}, {1, 1}, at, {-80, 110});
  auto* label = rt->gameObject().AddComponent<Text>();
  label->text = std::move(text);
  label->font = font;
  label->fontSize = 64;
  label->alignment = align;
  return label;
}

// The world: a tiled road scrolled by its material, two cars (one turned,
// one mirrored and tinted), a see-through coin, a tinted frame animation
// and a burst of sparks. Over it a canvas: a dark header with an English
// and an Arabic label, a frame-animated car kept in proportion in a square
// badge, a radial and a horizontal fill, a focused input field with its
// caret, and a faded panel with a two-line label.
void BuildScene(bool withArabicLabel) {
  World::BuildScope build;  // fields are set before Awake, as in a scene
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->orthographicSize = 5;

  // The sorting orders rise from the road at -10 over the cars at 1 and the coin at 2 to the
  // sparks at 3, so overlaps do not hang on the order of creation.
  SpriteRenderer* road = AddSprite("Road", "sprites/stripes.svg", {0, 0, 0}, -10);
  road->transform().localScale = {3, 5, 1};
  road->material.mainTextureScale = {1, 2.5f};
  // The repeats run from 0.3 to 2.8, so the road begins and ends in the middle of a tile and a
  // mistake in wrapping shows in the picture.
  road->material.mainTextureOffset = {0, 0.3f};

  AddSprite("Car", "sprites/car.svg", {-1, -2.2f, 0}, 1)->transform().localEulerAngles = {0, 0, 20};
  SpriteRenderer* oncoming = AddSprite("Oncoming", "sprites/car.svg", {1.2f, 1.8f, 0}, 1);
  oncoming->flipY = true;
  oncoming->color = {0.55f, 0.8f, 1, 1};
  // Lowers the alpha alone, so the coin keeps its own colours.
  AddSprite("Coin", "sprites/coin.svg", {1.4f, -3.4f, 0}, 2)->color.a = 0.6f;

  GameObject* walker = GameObject::Create("Walker");
  walker->transform.localPosition = {-1.9f, 3.0f, 0};
  walker->transform.localScale = {1.5f, 1.5f, 1};
  auto* skeleton = walker->AddComponent<SkeletonAnimation>();
  skeleton->state.animations.push_back({"idle", {"sprites/coin.svg", "sprites/car.svg"}, 2});
  // Has to match the name of the animation pushed above.
  skeleton->startingAnimation = "idle";
  skeleton->color = {0.7f, 1, 0.7f, 1};

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform.localPosition = {-1.2f, 0.6f, 0};
  auto* ps = sparks->AddComponent<ParticleSystem>();
  // One burst and no steady emission keep the number of sparks at 14. Their lifetime of 2 seconds
  // far exceeds the 0.2 seconds that Render simulates, so none has died when the frame is drawn.
  ps->burstCount = 14;
  ps->emissionRate = 0;
  ps->startSpeed = 3;
  ps->startSize = 0.18f;
  ps->startLifetime = 2;
  ps->startColor = {1, 0.6f, 0.1f, 1};
  ps->sortingOrder = 3;

  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  Transform& canvas = canvasObject->transform;
  RectTransform* header = AddWidget("Header", canvas, {0, 1}, {1, 1}, {0, -130}, {0, 260});
  header->gameObject().AddComponent<Image>()->color = {0, 0, 0, 0.55f};
  AddLabel("Score", canvas, {0, -80}, "SCORE 1234", "english", TextAnchor::MiddleLeft)->bold = true;
  if (withArabicLabel) {
    // The text is shaped before it reaches the label, which is given the finished line.
    Text* arabic = AddLabel("Coins", canvas, {0, -190}, ShapeArabicLine("النقاط 250"), "arabic", TextAnchor::MiddleRight);
    arabic->color = {1, 0.85f, 0.2f, 1};
  }

  RectTransform* dial = AddWidget("Dial", canvas, {0, 0}, {0, 0}, {170, 170}, {220, 220});
  auto* pie = dial->gameObject().AddComponent<Image>();
  pie->sprite = Sprite::Load("sprites/coin.svg");
  pie->type = Image::Type::Filled;
  pie->fillMethod = Image::FillMethod::Radial360;
  // 65 % of the circle, that is 234 degrees, so the edge of the cut falls off both axes.
  pie->SetFillAmount(0.65f);

  // Hung on the top right corner, so both offsets are negative to bring it into the picture.
  RectTransform* badge = AddWidget("Badge", canvas, {1, 1}, {1, 1}, {-150, -400}, {200, 200});
  badge->gameObject().AddComponent<Image>()->color = {1, 1, 1, 0.3f};
  // Anchors at opposite corners and no extra size make the figure's box the badge's square. The
  // car is twice as high as wide, so a picture stretched to the box would show.
  RectTransform* figure = AddWidget("Figure", badge->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* figureSkeleton = figure->gameObject().AddComponent<SkeletonGraphic>();
  figureSkeleton->state.animations.push_back({"drive", {"sprites/car.svg"}, 12});
  figureSkeleton->startingAnimation = "drive";

  // Stretched between the left and right edges and 440 units shorter than the canvas is wide.
  RectTransform* bar = AddWidget("Fuel", canvas, {0, 0}, {1, 0}, {110, 60}, {-440, 50});
  auto* fuel = bar->gameObject().AddComponent<Image>();
  fuel->color = {0.2f, 0.85f, 0.3f, 1};
  fuel->type = Image::Type::Filled;
  fuel->SetFillAmount(0.4f);

  RectTransform* fieldBox = AddWidget("NameField", canvas, {0.5f, 0}, {0.5f, 0}, {160, 360}, {560, 110});
  fieldBox->gameObject().AddComponent<Image>()->color = {1, 1, 1, 0.9f};
  RectTransform* typed = AddWidget("Typed", fieldBox->transform(), {0, 0}, {1, 1}, {0, 0}, {-40, 0});
  Text* typedText = typed->gameObject().AddComponent<Text>();
  // The field's background is nearly white, so the text has to be dark.
  typedText->color = Color::black();
  typedText->alignment = TextAnchor::MiddleLeft;
  auto* field = fieldBox->gameObject().AddComponent<InputField>();
  // The name is set on the field and not on the label: the field shows its text through
  // textComponent, and the caret belongs to that text.
  field->text = "Tom";
  field->textComponent = typedText;

  RectTransform* panel = AddWidget("Pause", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {700, 300});
  panel->gameObject().AddComponent<Image>()->color = {0.1f, 0.2f, 0.6f, 1};
  // The group fades what lies beneath it as well, which is why the note is a child of the panel.
  // The panel's own colour stays opaque, so the see-through look comes from the group alone.
  panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* note = AddWidget("Note", panel->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Text* noteText = note->gameObject().AddComponent<Text>();
  noteText->text = "PAUSED\ntap to go on";
  noteText->fontSize = 56;
}

// Draws the scene in a small window with a fixed seed and fixed time steps, so that two runs can
// be compared pixel by pixel. The surfaces returned by the helpers belong to the test, which frees
// them.
class GoldenFrameTest : public SdlWindowTest {
 protected:
  void SetUp() override {
    OpenWindow(360, 640);
    // The sparks fly in random directions. Without a fixed seed, set before the scene is built,
    // they would land elsewhere in each run.
    Random::InitState(7);
  }

  // Builds the scene, lets the sparks fly for a few frames and draws.
  SDL_Surface* Render(bool withArabicLabel) {
    BuildScene(withArabicLabel);
    // Comes after BuildScene, whose build scope has ended by then, so the field is awake when it
    // takes the focus. The focus is what makes the caret appear.
    GameObject::Find("Canvas/NameField")->GetComponent<InputField>()->Select();
    // Twelve steps of 1/60 s make 0.2 s of game time, whatever the machine's speed. Changing the
    // count or the step moves the sparks and calls for a new reference.
    for (int i = 0; i < 12; ++i) Engine::Frame(1.0f / 60);
    renderer->Draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 24, SDL_PIXELFORMAT_RGB24);
    // Has to follow Draw, as it reads what the renderer has just drawn. The format is the one
    // LoadReference converts to.
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch);
    return shot;
  }

  // Returns null if the picture is missing or cannot be read. Otherwise it is converted to the
  // frame's RGB24, since a PNG may load in another layout.
  static SDL_Surface* LoadReference() {
    SDL_Surface* loaded = IMG_Load(kReference.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
  }
};

TEST_F(GoldenFrameTest, FrameMatchesTheReference) {
  SDL_Surface* frame = Render(true);
  // Looks at the first character alone: an unset variable or \"0\" leads to the comparison.
  if (const char* update = std::getenv("TARMACRUSH_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_EQ(IMG_SavePNG(frame, kReference.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(frame);
    // Skipped, not passed, since nothing has been compared in this run.
    GTEST_SKIP() << "wrote " << kReference << "; look at it before committing";
  }
  SDL_Surface* reference = LoadReference();
  ASSERT_NE(reference, nullptr) << "no reference at " << kReference << " (TARMACRUSH_UPDATE_GOLDEN=1 writes it)";
  // Compare goes pixel by pixel, so the sizes have to agree before it is called.
  ASSERT_EQ(reference->w, frame->w);
  ASSERT_EQ(reference->h, frame->h);
  const ImageDifference d = Compare(*frame, *reference);
  // Either limit is enough to fail. Pixels that differ fully, by 255, on 0.2 % of the frame raise
  // the mean by just 0.51, so a missing label is caught by the fraction; a faint shift of the
  // whole picture is a matter for the mean.
  if (d.meanAbsolute > kMeanTolerance || d.differingFraction > kDifferingTolerance) {
    const fs::path actual = fs::temp_directory_path() / "tarmacrush-frame-actual.png";
    IMG_SavePNG(frame, actual.c_str());
    ADD_FAILURE() << "frame differs from " << kReference << ": mean " << d.meanAbsolute << ", differing pixels "
                  << d.differingFraction * 100 << "%; this frame is at " << actual;
  }
  SDL_FreeSurface(reference);
  SDL_FreeSurface(frame);
}

// The tolerance must still see a missing label: a frame without the
// Arabic line is rejected.
TEST_F(GoldenFrameTest, ToleranceStillCatchesAMissingLabel) {
  SDL_Surface* reference = LoadReference();
  if (!reference) GTEST_SKIP() << "no reference yet";
  SDL_Surface* frame = Render(false);
  const ImageDifference d = Compare(*frame, *reference);
  // Tests the same constant as the comparison above, so loosening it too far fails here.
  EXPECT_GT(d.differingFraction, kDifferingTolerance);
  SDL_FreeSurface(reference);
  SDL_FreeSurface(frame);
}

}  // namespace
