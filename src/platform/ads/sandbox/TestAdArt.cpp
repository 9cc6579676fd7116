/*
 * Builds the two test ads out of widgets and returns pointers to the parts that the ad classes tie
 * their handlers to. Node makes a placed child, Box and Label put an image or a text on one, and
 * LabelledButton joins the two. Both Build functions work inside a World::BuildScope and start
 * from TopCanvas, whose object survives scene loads, so the ad that asked for it has to destroy
 * it.
 */
#include "platform/ads/sandbox/TestAdArt.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Above every canvas of the game; the banner stays under a full-screen ad.
constexpr int kFullScreenOrder = 32000;
constexpr int kBannerOrder = 31000;

constexpr Color kNight{0.06f, 0.08f, 0.14f, 1};
constexpr Color kAsphalt{0.22f, 0.23f, 0.26f, 1};
constexpr Color kKerb{0.95f, 0.78f, 0.2f, 1};
constexpr Color kPaint{0.93f, 0.93f, 0.9f, 1};
constexpr Color kCarRed{0.86f, 0.2f, 0.18f, 1};
constexpr Color kGlass{0.55f, 0.8f, 0.95f, 1};
constexpr Color kGo{0.18f, 0.62f, 0.32f, 1};
constexpr Color kCloseGrey{0.9f, 0.9f, 0.9f, 0.9f};
constexpr Color kBarGrey{0.35f, 0.36f, 0.4f, 1};

GameObject* TopCanvas(const std::string& name, int order) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Canvas>()->sortingOrder = order;
  go->AddComponent<RectTransform>();
  DontDestroyOnLoad(go);
  return go;
}

RectTransform* Node(const std::string& name, GameObject& parent, Vector2 size, Vector2 at) {
  auto* rt = GameObject::Create(name, &parent.transform)->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->anchoredPosition = at;
  return rt;
}

// sizeDelta is added to the span between the anchors, so anchors in opposite corners with a zero
// sizeDelta give exactly the parent's size.
void Stretch(RectTransform& rt) {
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
}

Image* Box(const std::string& name, GameObject& parent, Vector2 size, Vector2 at, Color color) {
  auto* image = Node(name, parent, size, at)->gameObject().AddComponent<Image>();
  image->color = color;
  return image;
}

// Labels never catch touches, so the button or backdrop under them does.
Text* Label(const std::string& name, GameObject& parent, const std::string& text, int fontSize, Vector2 size,
            Vector2 at, Color color = Color::white()) {
  auto* label = Node(name, parent, size, at)->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->raycastTarget = false;
  return label;
}

Button* LabelledButton(const std::string& name, GameObject& parent, const std::string& caption, int fontSize,
                       Vector2 size, Vector2 at, Color color, Color captionColor) {
  Image* face = Box(name, parent, size, at, color);
  // The caption takes the face's full size and no offset, so its text is laid out over the whole
  // button.
  Label("Caption", face->gameObject(), caption, fontSize, size, {}, captionColor);
  return face->gameObject().AddComponent<Button>();
}

// A three-lane road with a car on it: the game's own picture of an ad.
void DrawRoad(GameObject& parent) {
  GameObject& road = Box("Road", parent, {460, 1000}, {0, 40}, kAsphalt)->gameObject();
  // The road is 460 wide, so its edges are at 230 either side of the centre. A kerb 16 wide
  // centred at 238 runs from 230 to 246, just outside the asphalt.
  for (float side : {-1.0f, 1.0f}) Box("Kerb", road, {16, 1000}, {side * 238, 0}, kKerb);
  // Lines at -77 and 77 cut the 460 into three lanes of about 153 each. The marks are 270 apart
  // and 120 long, which leaves gaps of 150.
  for (float lane : {-77.0f, 77.0f}) {
    for (float y : {400.0f, 130.0f, -140.0f, -410.0f}) Box("LaneMark", road, {14, 120}, {lane, y}, kPaint);
  }
  // The right lane runs from 77 to 230, so x = 154 puts the car in its middle; 120 wide, it stays
  // clear of the line and the kerb.
  GameObject& car = Box("Car", road, {120, 200}, {154, -230}, kCarRed)->gameObject();
  Box("Windscreen", car, {90, 56}, {0, 40}, kGlass);
}

}  // namespace

TestAdScreen BuildTestAdScreen(const TestAdContent& content) {
  World::BuildScope build;
  TestAdScreen screen;
  screen.canvas = TopCanvas("TestAd", kFullScreenOrder);
  GameObject& canvas = *screen.canvas;
  // The backdrop gets its size from Stretch and not from numbers, so it covers the canvas at any
  // screen shape.
  Stretch(*Box("Backdrop", canvas, {}, {}, kNight)->rectTransform());
  Label("Headline", canvas, "Test ad", 120, {900, 160}, {0, 760})->bold = true;
  Label("Format", canvas, content.formatName, 56, {900, 80}, {0, 640});
  DrawRoad(canvas);
  Label("AdUnit", canvas, content.adUnitId, 32, {1000, 50}, {0, -560}, kBarGrey);

  if (content.withLink) {
    screen.link = LabelledButton("AdLinkButton", canvas, "Learn more", 56, {560, 130}, {0, -720}, kGo,
                                 Color::white());
  }

  screen.close = LabelledButton("AdCloseButton", canvas, "X", 64, {120, 120}, {}, kCloseGrey, Color::black());
  auto* closeRect = screen.close->gameObject().GetComponent<RectTransform>();
  // With anchors and pivot all in the top right corner, the offset below keeps the button's own
  // corner 40 units in from both edges, whatever the canvas size.
  closeRect->anchorMin = closeRect->anchorMax = closeRect->pivot = {1, 1};
  closeRect->anchoredPosition = {-40, -40};

  // A length of 0 still counts as a video: the close button starts hidden and TestAdVideo brings
  // it back in its first Update.
  if (content.videoSeconds >= 0) {
    GameObject& bar = Box("VideoProgress", canvas, {800, 28}, {0, -660}, kBarGrey)->gameObject();
    Image* fill = Box("Fill", bar, {800, 28}, {}, kKerb);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    auto* video = canvas.AddComponent<TestAdVideo>();
    video->seconds = content.videoSeconds;
    video->progress = fill;
    video->countdown = Label("VideoCountdown", canvas, "", 44, {800, 60}, {0, -730});
    video->closeButton = &screen.close->gameObject();
    // From here on the button returns only through the closeButton reference set above, when the
    // video ends; without it the player could not close the ad.
    screen.close->gameObject().SetActive(false);
    screen.video = video;
  }
  return screen;
}

TestBanner BuildTestBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
  World::BuildScope build;
  TestBanner banner;
  banner.canvas = TopCanvas("TestBanner", kBannerOrder);
  // The same y serves as anchor and pivot, so the strip lies flush with the top (1) or bottom (0)
  // edge and extends inwards.
  const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
  // For a full-width strip the anchors below span the whole canvas, so the width added to that
  // span must be 0. Otherwise both anchors meet at 0.5 and size.width is the actual width.
  Image* strip = Box("AdBanner", *banner.canvas, {size.fullWidth ? 0 : size.width, size.height}, {}, kKerb);
  RectTransform& rt = *strip->rectTransform();
  rt.anchorMin = {size.fullWidth ? 0.0f : 0.5f, edge};
  rt.anchorMax = {size.fullWidth ? 1.0f : 0.5f, edge};
  rt.pivot = {0.5f, edge};
  Label("Caption", strip->gameObject(), "Test ad", 48, {600, size.height}, {-100, 0}, Color::black());
  Box("Car", strip->gameObject(), {110, 60}, {260, 0}, kCarRed);
  // The offset is from the strip's centre: at height 100 it is -50 + 18 = -32, so the label, 30
  // high, ends at -47, 3 above the strip's lower edge.
  Label("AdUnit", strip->gameObject(), adUnitId, 22, {600, 30}, {-100, -size.height / 2 + 18}, kAsphalt);
  banner.tap = strip->gameObject().AddComponent<Button>();
  return banner;
}

}  // namespace engine
