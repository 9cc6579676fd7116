// Widgets, their layout on the screen and the routing of the finger to them.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// The sorting order ranks whole canvases against each other, so a widget on a canvas of order 0
// beats one on a canvas of order -1, whichever was created first.
GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  go->AddComponent<RectTransform>();
  return go;
}

// A widget with an image, centred on its anchor point.
GameObject* MakeWidget(const std::string& name, GameObject* parent, Vector2 size, Vector2 at = {}) {
  // The parent must not be null, since its transform is taken here. With no offset the widget sits
  // on the middle of a full-screen canvas, (540, 960) at the test size, which is where most taps
  // land.
  GameObject* go = GameObject::Create(name, &parent->transform);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->anchoredPosition = at;
  go->AddComponent<Image>();
  return go;
}

// The listener holds a reference to `clicks`, so the counter has to live for as long as the button
// can still be clicked. At the default place the button covers x 340..740 and y 860..1060 on the
// test screen.
Button* MakeButton(const std::string& name, GameObject* parent, int& clicks, Vector2 at = {}) {
  auto* b = MakeWidget(name, parent, {400, 200}, at)->AddComponent<Button>();
  b->onClick.AddListener([&clicks] { ++clicks; });
  return b;
}

// Base for the tests below. The engine hooks, the event system and the screen size are static and
// outlive a test, so they are reset on both sides of it; a test that shrinks the screen or leaves
// a field focused then can't disturb the next one.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::ClearHooks();
    EventSystem::Reset();
    // At this size the canvas scale is 1, so canvas units and screen pixels are the same number in
    // tests that don't change the size.
    Screen::SetSize(1080, 1920);
  }
  // Undoes the static state in the same order as the set-up, while the base fixture is still up,
  // and lets the base clean up last.
  void TearDown() override {
    Engine::ClearHooks();
    EventSystem::Reset();
    Screen::SetSize(1080, 1920);
    EngineTest::TearDown();
  }

  // The event system sees the input of a frame by the next one at the latest.
  static void Down(Vector2 p) {
    InputFeed::TouchDown(0, p);
    Frames(2);
  }
  static void MoveTo(Vector2 p) {
    InputFeed::TouchMove(0, p);
    Frames(2);
  }
  // The release carries its own position, since where the finger lifts decides whether the press
  // becomes a click.
  static void Up(Vector2 p) {
    InputFeed::TouchUp(0, p);
    Frames(2);
  }
  // Press and release are fed with frames between them, so the event system sees two separate
  // steps and not a touch that comes and goes within one frame.
  static void Tap(Vector2 p) {
    Down(p);
    Up(p);
  }
};

// ---- which button a tap reaches ---------------------------------------------

struct ClickCase {
  const char* name;
  // Runs after both buttons exist at the same spot and before the first frame, so a case can hide,
  // move or reparent them before anything is touched.
  std::function<void(GameObject& canvas, Button& bottom, Button& top)> arrange;
  int bottomClicks, topClicks;
};

class ClickRoutingTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

// Both buttons cover the tapped point, so the two counters show where the tap went: to the top
// one, through it to the bottom one, or nowhere because something caught it without clicking.
TEST_P(ClickRoutingTest, TapReachesTheTopmostInteractableButton) {
  GameObject* canvas = MakeCanvas("Canvas");
  int bottomClicks = 0, topClicks = 0;
  Button* bottom = MakeButton("Bottom", canvas, bottomClicks);
  Button* top = MakeButton("Top", canvas, topClicks);
  GetParam().arrange(*canvas, *bottom, *top);
  // Lets the arranged state take effect before the finger comes down.
  Frames(1);

  Tap({540, 960});

  EXPECT_EQ(bottomClicks, GetParam().bottomClicks);
  EXPECT_EQ(topClicks, GetParam().topClicks);
}

// The two numbers closing a case are the expected clicks of the bottom and the top button. The
// rule behind them: a graphic that is a raycast target catches the tap even if its button can't
// react, giving 0, 0; the tap falls through, giving 1, 0, when the top graphic is hidden, disabled
// or not a target.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickRoutingTest,
    ::testing::Values(
        ClickCase{"LaterSiblingIsOnTop", [](GameObject&, Button&, Button&) {}, 0, 1},
        ClickCase{"HiddenTopLetsTheTapThrough",
                  [](GameObject&, Button&, Button& top) { top.gameObject().SetActive(false); }, 1, 0},
        ClickCase{"NonInteractableTopBlocksTheTap",
                  [](GameObject&, Button&, Button& top) { top.interactable = false; }, 0, 0},
        ClickCase{"DisabledTopButtonComponentStillCatchesTheTap",
                  [](GameObject&, Button&, Button& top) { top.SetEnabled(false); }, 0, 0},
        ClickCase{"TopImageNotARaycastTargetLetsTheTapThrough",
                  [](GameObject&, Button&, Button& top) { top.gameObject().GetComponent<Image>()->raycastTarget = false; },
                  1, 0},
        ClickCase{"DisabledTopImageLetsTheTapThrough",
                  [](GameObject&, Button&, Button& top) { top.gameObject().GetComponent<Image>()->SetEnabled(false); },
                  1, 0},
        ClickCase{"GroupNotBlockingRaycastsLetsTheTapThrough",
                  [](GameObject&, Button&, Button& top) {
                    // The group sits on the button itself, so it covers that object's own image
                    // and not just its children.
                    top.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
                  },
                  1, 0},
        ClickCase{"NonInteractableGroupBlocksTheTap",
                  [](GameObject&, Button&, Button& top) { top.gameObject().AddComponent<CanvasGroup>()->interactable = false; },
                  0, 0},
        ClickCase{"ChildGraphicClicksItsParentButton",
                  [](GameObject&, Button&, Button& top) {
                    // With the button's own image out of the way, the label alone can catch the
                    // tap. It covers x 490..590 and y 935..985, and the click has to climb from it
                    // to the button on its parent.
                    top.gameObject().GetComponent<Image>()->raycastTarget = false;
                    GameObject* label = GameObject::Create("Label", &top.gameObject().transform);
                    label->AddComponent<RectTransform>()->sizeDelta = {100, 50};
                    label->AddComponent<Image>();
                  },
                  0, 1},
        ClickCase{"LowerSortingCanvasIsBelowEvenWhenCreatedLater",
                  [](GameObject&, Button& bottom, Button&) {
                    // The new canvas would win by creation order, so the -1 is what puts it below
                    // the first canvas, whose order is 0.
                    GameObject* under = MakeCanvas("Under", -1);
                    bottom.gameObject().transform.SetParent(&under->transform, false);
                  },
                  0, 1},
        ClickCase{"HigherSortingCanvasIsOnTop",
                  [](GameObject& canvas, Button& bottom, Button&) {
                    // The first canvas drops to -1 and the new one takes 0, so the bottom button,
                    // moved to the new canvas, now lies above the top one and gets the click.
                    canvas.GetComponent<Canvas>()->sortingOrder = -1;
                    GameObject* over = MakeCanvas("Over", 0);
                    bottom.gameObject().transform.SetParent(&over->transform, false);
                  },
                  1, 0},
        ClickCase{"TapOutsideBothReachesNeither",
                  [](GameObject&, Button& bottom, Button& top) {
                    // The bottom button moves up to y 1460..1660 and the top one down to y
                    // 260..460, which leaves the tap at y 960 over bare canvas.
                    bottom.gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, 600};
                    top.gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, -600};
                  },
                  0, 0},
        ClickCase{"DisabledCanvasHidesItsButtons",
                  [](GameObject& canvas, Button&, Button&) { canvas.GetComponent<Canvas>()->SetEnabled(false); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a viewport's mask ------------------------------------------------------

// A 400 x 400 viewport in the middle of the screen (x 340..740) and a
// button in its content reaching out to the right (x 640..1040).
struct MaskCase {
  const char* name;
  bool masked;
  // The height of the tap is fixed at 960. 700 lies in both the viewport and the button, 800 in
  // the button alone, so the latter tells masked from unmasked.
  float tapX;
  int clicks;
};

class MaskTest : public UiTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, OnlyThePartInsideTheViewportTakesTaps) {
  GameObject* view = MakeWidget("Viewport", MakeCanvas("Canvas"), {400, 400});
  // The viewport has its size and image either way; without this component its edges don't limit
  // the touches of its children.
  if (GetParam().masked) view->AddComponent<RectMask2D>();
  int clicks = 0;
  MakeButton("Item", view, clicks, {300, 0});
  Frames(1);
  Tap({GetParam().tapX, 960});
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskTest,
                         ::testing::Values(MaskCase{"InsideTheMask", true, 700, 1},
                                           MaskCase{"OutsideTheMask", true, 800, 0},
                                           MaskCase{"NoMaskNoClipping", false, 800, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedMasksClipToTheirOverlapAndAMaskOffClipsNothing) {
  GameObject* outer = MakeWidget("Outer", MakeCanvas("Canvas"), {400, 400});  // 340..740 x 760..1160
  auto* outerMask = outer->AddComponent<RectMask2D>();
  GameObject* inner = MakeWidget("Inner", outer, {400, 400}, {200, 200});     // 540..940 x 960..1360
  inner->AddComponent<RectMask2D>();
  GameObject* leaf = MakeWidget("Leaf", inner, {100, 100});
  EXPECT_EQ(RectMask2D::ClipOf(*leaf), (Rect{540, 960, 200, 200}));
  // Centred at x 1440, this one lies wholly to the right of the outer mask, which ends at 740.
  GameObject* apart = MakeWidget("Apart", outer, {100, 100}, {900, 0});
  apart->AddComponent<RectMask2D>();
  // An empty overlap still yields a rectangle, of width 0, meaning that nothing shows. Having no
  // value means the opposite, that nothing clips, so callers must keep the two apart.
  EXPECT_EQ(RectMask2D::ClipOf(*MakeWidget("Hidden", apart, {10, 10}))->width, 0);
  // With the outer mask off, the leaf's clip widens to the whole inner mask, and the outer widget
  // has no clip left. No frame runs in between, so the clip must follow the switch at once.
  outerMask->SetEnabled(false);
  EXPECT_EQ(RectMask2D::ClipOf(*leaf), (Rect{540, 960, 400, 400}));
  EXPECT_FALSE(RectMask2D::ClipOf(*outer).has_value());
}

TEST_F(UiTest, ReleaseAwayFromTheButtonIsNoClick) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("Play", canvas, clicks);
  Frames(1);

  Down({540, 960});
  EXPECT_TRUE(button->isHeld());
  // y 1500 is above the button's top edge at 1060. The release ends the hold wherever it happens,
  // but a click needs it over the button.
  Up({540, 1500});

  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isHeld());
}

// The tint is kept on the image beside the button. The test runs frames after each change of state
// before it reads the tint.
TEST_F(UiTest, ButtonTintsItsGraphicByState) {
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button* button = MakeButton("Play", canvas, clicks);
  auto* image = button->gameObject().GetComponent<Image>();
  Frames(1);
  EXPECT_EQ(image->tint, button->normalColor);

  Down({540, 960});
  EXPECT_EQ(image->tint, button->pressedColor);
  Up({540, 960});
  button->interactable = false;
  Frames(1);
  EXPECT_EQ(image->tint, button->disabledColor);
}

// ---- dragging a scroll view -------------------------------------------------

std::vector<std::string> dragLog;

// Writes the drag callbacks to the shared log in the order they arrive. The log is global and
// outlives a test, so the fixture below clears it before building the scene.
class DragRecorder : public ScriptBase<DragRecorder, Component>,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  void OnBeginDrag(const PointerEventData&) override { dragLog.push_back("begin"); }
  // Logs the horizontal step alone, cut to a whole number; the drags whose log is compared move by
  // whole pixels.
  void OnDrag(const PointerEventData& e) override { dragLog.push_back("drag " + std::to_string(int(e.delta.x))); }
  void OnEndDrag(const PointerEventData&) override { dragLog.push_back("end"); }
};

// A pager 1000 wide over content 3000 wide, so there is room to scroll 1000 units either way from
// the middle. The scroll view and the recorder share one object and both get its drags, while the
// button inside the content takes the press first.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    dragLog.clear();
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeWidget("Pager", canvas, {1000, 600});
    GameObject* content = GameObject::Create("Content", &view->transform);
    contentRect = content->AddComponent<RectTransform>();
    contentRect->sizeDelta = {3000, 600};
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    // Keeps the content's y at 0 however the finger strays up or down.
    scroll->vertical = false;
    view->AddComponent<DragRecorder>();
    item = MakeButton("Car", content, itemClicks);
    Frames(1);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* contentRect = nullptr;
  Button* item = nullptr;
  // A member and not a local, because the button's listener refers to it after the set-up has
  // returned.
  int itemClicks = 0;
};

// The steps are 540 to 520, 490 and 440, that is -20, -30 and -50. The first drag carries the
// movement that started it, so the content travels the full -100 and no pixels are lost to the
// threshold.
TEST_F(ScrollTest, DragEventsArriveInOrderAndTheClickUnderneathIsCancelled) {
  Down({540, 960});
  MoveTo({520, 960});
  MoveTo({490, 962});
  MoveTo({440, 963});
  // Horizontal only, moved by the finger's 100 pixels at canvas scale 1.
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, -100);
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 0);
  Up({440, 963});

  EXPECT_EQ(dragLog, (std::vector<std::string>{"begin", "drag -20", "drag -30", "drag -50", "end"}));
  // The button moved along with the content to x 240..640, so the finger lifts over it at 440. The
  // missing click comes from the drag, not from a release outside.
  EXPECT_EQ(itemClicks, 0);
  EXPECT_FALSE(item->isHeld());
}

// A shift of 5 and 3 pixels, under 6 in all, starts no drag, so a slightly unsteady finger can
// still click.
TEST_F(ScrollTest, MovementBelowTheThresholdIsStillAClick) {
  Down({540, 960});
  MoveTo({545, 963});
  Up({545, 963});

  EXPECT_TRUE(dragLog.empty());
  EXPECT_EQ(itemClicks, 1);
}

TEST_F(ScrollTest, ContentMovesInCanvasUnitsOnASmallerScreen) {
  Screen::SetSize(540, 960);  // canvas scale 0.5
  // Without this the content could glide on during the frames after the release and spoil the
  // exact distance.
  scroll->inertia = false;
  Down({270, 480});
  // 50 pixels at scale 0.5 are 100 canvas units, which keeps the content under the finger.
  MoveTo({220, 480});
  Up({220, 480});
  EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, -100);
}

TEST_F(ScrollTest, ReleasedContentGlidesAndSlowsDown) {
  Down({540, 960});
  // Ten moves of -20, one per frame. They bypass the two-frame helper, whose second frame would
  // have no movement and make the speed uneven.
  for (int x = 520; x >= 340; x -= 20) {
    InputFeed::TouchMove(0, {float(x), 960});
    Frames(1);
  }
  Up({340, 960});
  // Two frames have already passed since the release, so position and speed are taken from a glide
  // under way.
  const float releasedAt = contentRect->anchoredPosition.x;
  const float speed = scroll->velocity.x;
  // Stops the test here if nothing moves, since the comparisons below would then say nothing about
  // slowing down.
  ASSERT_LT(speed, 0);

  Frames(30);
  EXPECT_LT(contentRect->anchoredPosition.x, releasedAt);
  // The speed is negative, so a greater value means slower.
  EXPECT_GT(scroll->velocity.x, speed);
  Frames(600);
  // Exactly zero, not merely small: the glide has to come to an end.
  EXPECT_EQ(scroll->velocity.x, 0);
}

// ---- typing -----------------------------------------------------------------

TEST_F(UiTest, TypingGoesToTheTappedFieldUntilATapElsewhere) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* go = MakeWidget("Name", canvas, {600, 120});
  auto* field = go->AddComponent<InputField>();
  // The limit counts characters, not bytes: the text expected below has 3 characters in 4 bytes of
  // UTF-8.
  field->characterLimit = 3;
  int endEdits = 0;
  field->onEndEdit.AddListener([&] { ++endEdits; });
  Frames(1);

  TextInput::Type("ab");  // nothing focused yet
  // The frames let the unclaimed text pass. It must be dropped, not saved up, or "ab" would turn
  // up in the field once it gets the focus.
  Frames(2);
  Tap({540, 960});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(TextInput::wantsText());
  TextInput::Type("cd");
  TextInput::Type("\xd8\xb9\xd9\x84");  // two Arabic letters; only one fits
  Frames(2);
  EXPECT_EQ(field->text, "cd\xd8\xb9");
  // Takes away a whole character, here both bytes of the Arabic letter, so that no broken UTF-8
  // stays behind.
  TextInput::Backspace();
  Frames(2);
  EXPECT_EQ(field->text, "cd");

  // The field covers x 240..840 and y 900..1020, so this tap misses it. Losing the focus ends the
  // edit and fires the event once, and later typing no longer reaches the field.
  Tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(endEdits, 1);
  TextInput::Type("x");
  Frames(2);
  EXPECT_EQ(field->text, "cd");
}

// ---- layout -----------------------------------------------------------------

struct LayoutCase {
  const char* name;
  int screenW, screenH;
  // In canvas units, except for the anchors and the pivot, which are fractions of the parent and
  // of the widget itself. y grows upwards from the bottom edge.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // screen pixels
};

class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The size is the span between the anchors plus `sizeDelta`, and the pivot lands at the anchor
// point plus `anchoredPosition`; the canvas scale then turns this into pixels. No frame runs
// before the reading, so the rectangle has to be current on demand.
TEST_P(LayoutTest, ScreenRectFollowsAnchorsAndPivot) {
  const LayoutCase& c = GetParam();
  Screen::SetSize(c.screenW, c.screenH);
  GameObject* canvas = MakeCanvas("Canvas");
  auto* rt = GameObject::Create("W", &canvas->transform)->AddComponent<RectTransform>();
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.anchoredPosition;
  rt->sizeDelta = c.sizeDelta;

  const Rect r = rt->ScreenRect();
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.width, c.expected.width);
  EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// For the top right corner, x is 1080 - 10 - 100 = 970 and y is 1920 - 20 - 50 = 1850. A taller or
// wider screen keeps scale 1 and just gains room, while half the size in both directions gives
// 0.5: the bottom bar's offset of 30 and height of 200 become 15 and 100 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"CentredAtReferenceSize", 1080, 1920, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100},
                   {440, 910, 200, 100}},
        LayoutCase{"CentredAtHalfSize", 540, 960, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100},
                   {220, 455, 100, 50}},
        LayoutCase{"TopRightCornerAtReferenceSize", 1080, 1920, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
                   {970, 1850, 100, 50}},
        LayoutCase{"TopRightCornerOnATallerPhone", 1080, 2340, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
                   {970, 2270, 100, 50}},
        LayoutCase{"StretchedWithMarginsAtReferenceSize", 1080, 1920, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0},
                   {-40, -40}, {20, 20, 1040, 1880}},
        LayoutCase{"StretchedWithMarginsOnAWideWindow", 1440, 1920, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40},
                   {20, 20, 1400, 1880}},
        LayoutCase{"BottomBarWithPivotBelowAtHalfSize", 540, 960, {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 200},
                   {0, 15, 540, 100}},
        LayoutCase{"OffsetFromTheLeftEdgeOnAWideWindow", 2160, 1920, {0, .5f}, {0, .5f}, {0, .5f}, {50, 100},
                   {300, 200}, {50, 960, 300, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ScaledParentScalesItsChildrenAroundItsPivot) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = GameObject::Create("Panel", &canvas->transform);
  panel->AddComponent<RectTransform>()->sizeDelta = {200, 200};
  // Doubles the panel around its centred pivot at (540, 960), so 200 x 200 becomes 400 x 400
  // starting at (340, 760).
  panel->transform.localScale = {2, 2, 1};
  auto* child = GameObject::Create("Icon", &panel->transform)->AddComponent<RectTransform>();
  // Pins the child to the panel's lower left corner, which makes its expected position that of the
  // scaled panel. Its own scale stays 1, so the doubling to 100 x 100 comes from the parent.
  child->anchorMin = child->anchorMax = child->pivot = {0, 0};
  child->sizeDelta = {50, 50};

  EXPECT_EQ(panel->GetComponent<RectTransform>()->ScreenRect(), (Rect{340, 760, 400, 400}));
  EXPECT_EQ(child->ScreenRect(), (Rect{340, 760, 100, 100}));
  // The canvas scale of 0.5 multiplies with the panel's 2, leaving the child at its nominal 50
  // pixels.
  Screen::SetSize(540, 960);
  EXPECT_EQ(child->ScreenRect(), (Rect{170, 380, 50, 50}));
}

// A list whose rows are all made at the same place, as rows copied from a
// template are: the group stacks them top-down, skips hidden rows and
// templates, and grows to hold them.
TEST_F(UiTest, VerticalLayoutGroupStacksRowsAndGrowsToHoldThem) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* list = GameObject::Create("List", &canvas->transform);
  auto* listRect = list->AddComponent<RectTransform>();
  // Hung from its top edge, so the list grows downwards and the first row stays where it is.
  listRect->anchorMin = listRect->anchorMax = listRect->pivot = {0.5f, 1};
  // 50 is far too low for the rows, so the final height has to come from the group.
  listRect->sizeDelta = {800, 50};
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->paddingTop = 10;
  group->spacing = 5;
  // The rows are anchored to the list's top, so their y is negative going down. Pivot and scale
  // differ per row because the group must allow for both when it places a row.
  auto row = [&](const std::string& name, Vector2 pivot, float scaleY) {
    GameObject* go = GameObject::Create(name, &list->transform);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = pivot;
    rt->sizeDelta = {800, 100};
    go->transform.localScale = {1, scaleY, 1};
    return rt;
  };
  RectTransform* a = row("A", {0.5f, 1}, 1);
  RectTransform* hidden = row("Hidden", {0.5f, 1}, 1);
  hidden->gameObject().SetActive(false);
  // Scaled to 120 high with its pivot in the middle, so the pivot belongs 60 below the row's top
  // edge.
  RectTransform* b = row("B", {0.5f, 0.5f}, 1.2f);
  GameObject::CreateTemplate("Template", &list->transform)->AddComponent<RectTransform>()->sizeDelta = {800, 100};
  RectTransform* c = row("C", {0.5f, 0}, 1);

  Frames(1);
  EXPECT_FLOAT_EQ(a->anchoredPosition.y, -10);
  // Row A ends at -110 and the spacing puts B's top at -115, so its pivot goes to -175. The hidden
  // row in between takes neither height nor spacing.
  EXPECT_FLOAT_EQ(b->anchoredPosition.y, -10 - 100 - 5 - 60);
  // C has its pivot at the bottom, so its full height is counted: B ends at -235, C starts at -240
  // and its pivot lies at -340. The template before it leaves no gap.
  EXPECT_FLOAT_EQ(c->anchoredPosition.y, -10 - 100 - 5 - 120 - 5 - 100);
  // 340 in all, ending with the last row: spacing goes between rows and not after them.
  EXPECT_FLOAT_EQ(listRect->size().y, 10 + 100 + 5 + 120 + 5 + 100);
}

// ---- slider and image -------------------------------------------------------

struct SliderCase {
  float min, max;
  bool wholeNumbers;
  float set, expected;
};

class SliderTest : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

// Needs neither a canvas nor a frame: the value is settled within the call that sets it. The
// limits and the rounding are set first because that call applies them.
TEST_P(SliderTest, ValueIsClampedAndRounded) {
  const SliderCase& c = GetParam();
  auto* slider = GameObject::Create("Rank")->AddComponent<Slider>();
  slider->minValue = c.min;
  slider->maxValue = c.max;
  slider->wholeNumbers = c.wholeNumbers;
  slider->SetValue(c.set);
  EXPECT_FLOAT_EQ(slider->value(), c.expected);
}

// Between 1 and 7 in whole numbers, 3.6 becomes 4, 9 becomes 7 and -2 becomes 1. Without whole
// numbers 5.25 is kept as it is, and 0 is raised to the minimum of 4.
INSTANTIATE_TEST_SUITE_P(Cases, SliderTest,
                         ::testing::Values(SliderCase{1, 7, true, 3.4f, 3}, SliderCase{1, 7, true, 3.6f, 4},
                                           SliderCase{1, 7, true, 9, 7}, SliderCase{1, 7, true, -2, 1},
                                           SliderCase{4, 8, false, 5.25f, 5.25f}, SliderCase{4, 8, false, 0, 4},
                                           SliderCase{0, 1, false, 1.5f, 1}));

// Changes are judged on the value after rounding and clamping: 6 notifies, 6.2 is 6 again and
// stays silent, 20 becomes 8 and notifies, which makes two.
TEST_F(UiTest, SliderNotifiesOnChangeOnlyAndMovesItsFill) {
  GameObject* go = GameObject::Create("Fuel");
  auto* slider = go->AddComponent<Slider>();
  auto* fill = GameObject::Create("Fill", &go->transform)->AddComponent<RectTransform>();
  slider->fillRect = fill;
  slider->minValue = 4;
  slider->maxValue = 8;
  slider->wholeNumbers = true;
  int changes = 0;
  slider->onValueChanged.AddListener([&] { ++changes; });

  slider->SetValue(6);
  slider->SetValue(6.2f);  // rounds to the same value
  slider->SetValue(20);

  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1);
  // The fill's right anchor is the value's share of the range, (5 - 4) / (8 - 4) = 0.25, while the
  // left anchor stays at 0.
  slider->SetValue(5);
  EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
}

TEST_F(UiTest, ImageFillAmountStaysWithinZeroAndOne) {
  auto* image = GameObject::Create("Progress")->AddComponent<Image>();
  // The first element spells out the pair type so that the bare braces after it can convert to it.
  for (auto [set, expected] : {std::pair{0.3f, 0.3f}, {1.5f, 1.f}, {-0.2f, 0.f}, {1.f, 1.f}}) {
    image->SetFillAmount(set);
    EXPECT_FLOAT_EQ(image->fillAmount(), expected) << "set " << set;
  }
}

// The alphas of the groups above a widget multiply with its own: 0.8 * 0.5 * 0.5 = 0.2. The groups
// leave the colour channels alone, so red stays 1.
TEST_F(UiTest, CanvasGroupAlphaFadesEveryWidgetBelow) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = MakeWidget("Panel", canvas, {500, 500});
  GameObject* icon = MakeWidget("Icon", panel, {50, 50});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* image = icon->GetComponent<Image>();
  image->color = {1, 0, 0, 0.8f};
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.2f);
  EXPECT_FLOAT_EQ(image->DrawColor().r, 1);
}

}  // namespace
