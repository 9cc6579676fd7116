/*
 * Feeds hand-made SDL events through SDL's own queue and checks what the engine's input reports
 * afterwards. A test builds events with the small factories, Feed pushes them, lets the pump read
 * them and applies them as one frame, and the test then asks Input or the focused text field.
 * Because one Feed is one frame, events in the same call share a frame, while phases such as Began
 * and Ended need separate calls. Positions are checked against a 540 x 960 window, with y turned
 * round to count from the bottom.
 */
#include "platform/sdl/EventPump.h"

#include <SDL.h>

#include <optional>

#include "SdlEnvironment.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/sdl/GameWindow.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextInput.h"

namespace {

using namespace engine;

class EventPumpTest : public SdlTest {
 protected:
  void SetUp() override {
    Engine::Reset();
    ASSERT_NO_FATAL_FAILURE(OpenSoftwareWindow(window));
    // The expected positions below are worked out for this size, so a different window ends the
    // setup here instead of failing test by test.
    ASSERT_EQ(Screen::width(), 540);
    ASSERT_EQ(Screen::height(), 960);
    pump.emplace(window.window());
    // Opening a window queues events of its own, such as focus changes. Dropping them leaves the
    // first Feed with nothing but the test's events.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { Engine::Reset(); }

  // Queues the events as SDL would, lets the pump read them and applies
  // them as the frame's input moment does.
  void Feed(std::initializer_list<SDL_Event> events) {
    // The list's elements are const and SDL_PushEvent takes a mutable pointer, hence the copy. SDL
    // copies the event into its queue, so the loop variable may go.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    pump->Poll();
    InputFeed::ApplyFrame();
  }

  // x and y are window pixels counted from the top left, as SDL gives them. The empty braces zero
  // the other fields, so the event does not pass for a mouse event that SDL made from a touch.
  static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // x and y are fractions of the window from 0 to 1, counted from the top left, not pixels as for
  // the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // Looks a touch up by its number, so tests do not depend on the order of the list. Null means
  // that no such touch exists, which one test expects for number 0.
  static const Touch* TouchWithId(int id) {
    for (const Touch& t : Input::touches()) {
      if (t.fingerId == id) return &t;
    }
    return nullptr;
  }

  // Declared before the pump, so that the pump, which was given this window, is destroyed first.
  sdl::GameWindow window;
  std::optional<sdl::EventPump> pump;
};

TEST_F(EventPumpTest, LeftMouseButtonIsTouchZeroInPixelsFromTheBottom) {
  Feed({MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 54, 96)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // y is 960 - 96 = 864.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(54, 864));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Feed({MouseMotion(100, 200)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 760));

  Feed({MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(EventPumpTest, MouseWithoutTheLeftButtonTouchesNothing) {
  // The bottom edge, y = 960 in SDL, becomes 0. SDL's right button is number 3, while Input counts
  // it as 1.
  Feed({MouseMotion(10, 960), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 960)});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventPumpTest, FingersAreNumberedFromOneAndFreedNumbersAreReused) {
  Feed({Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
  ASSERT_EQ(Input::touchCount(), 2);
  ASSERT_TRUE(TouchWithId(1));
  // x is 0.25 * 540 = 135 and y is (1 - 0.75) * 960 = 240. SDL's own ids, 9001 and 77, play no
  // part in the numbering beyond telling the fingers apart.
  EXPECT_EQ(TouchWithId(1)->position, Vector2(135, 240));
  ASSERT_TRUE(TouchWithId(2));
  EXPECT_EQ(TouchWithId(2)->position, Vector2(270, 480));

  // The release gets a frame of its own, so number 1 is free again when the next finger comes
  // down.
  Feed({Finger(SDL_FINGERUP, 9001, 0.25f, 0.75f)});
  Feed({Finger(SDL_FINGERDOWN, 5, 1.0f, 0.0f), Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f)});
  ASSERT_TRUE(TouchWithId(1)) << "the lowest free number goes to the new finger";
  EXPECT_EQ(TouchWithId(1)->position, Vector2(540, 960));
  EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Began);
  EXPECT_EQ(TouchWithId(2)->position, Vector2(270, 720));
  EXPECT_EQ(TouchWithId(2)->phase, TouchPhase::Moved);
  EXPECT_FALSE(TouchWithId(0)) << "fingers are not the mouse";
}

TEST_F(EventPumpTest, LosingTheFocusCancelsEveryTouch) {
  Feed({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5)});
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Feed({lost});
  // Cancelled touches are still listed in the frame that cancels them, the finger and the mouse
  // alike, so that game code can see the phase.
  ASSERT_EQ(Input::touchCount(), 2);
  for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventPumpTest, KeysBecomeGameKeysAndRepeatsAreNotNewPresses) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode game;
  };
  // Escape and the back key share one game key. The second case works because the first has left
  // that key released.
  for (Case c : {Case{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_LEFT, KeyCode::Left},
                 {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_d, KeyCode::D}, {SDLK_F12, KeyCode::F12}}) {
    Feed({Key(SDL_KEYDOWN, c.sdl)});
    EXPECT_TRUE(Input::GetKeyDown(c.game)) << SDL_GetKeyName(c.sdl);
    // Release and repeat arrive in one frame, in this order: a repeat taken for a press would
    // leave the key held.
    Feed({Key(SDL_KEYUP, c.sdl), Key(SDL_KEYDOWN, c.sdl, true)});
    EXPECT_FALSE(Input::GetKey(c.game)) << SDL_GetKeyName(c.sdl) << ": a repeat after the release";
  }
}

TEST_F(EventPumpTest, TypingGoesToTheFocusedFieldOnly) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "Tom", sizeof(typed.text.text));

  auto* field = GameObject::Create("NameField")->AddComponent<InputField>();
  Feed({typed});
  // Text delivered while no field has the focus is dropped. Were it kept, the field would later
  // end up as \"TomT\" instead of \"T\".
  TextInput::Deliver();
  EXPECT_EQ(field->text, "") << "nothing is focused";
  EXPECT_FALSE(SDL_IsTextInputActive());

  ASSERT_TRUE(field->Select());
  // \"Tom\" less two backspaces leaves \"T\". The second backspace is a repeat: it counts for text
  // editing, though repeats do not count as new game key presses.
  Feed({typed, Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), Key(SDL_KEYDOWN, SDLK_d),
        Key(SDL_KEYDOWN, SDLK_ESCAPE)});
  EXPECT_TRUE(SDL_IsTextInputActive());
  TextInput::Deliver();
  EXPECT_EQ(field->text, "T");
  EXPECT_FALSE(Input::GetKey(KeyCode::D)) << "typed letters do not steer";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "back still works while typing";

  // Return ends the editing, and the focus is checked after Deliver has passed the key on.
  Feed({Key(SDL_KEYDOWN, SDLK_RETURN)});
  TextInput::Deliver();
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
