// The pause menu (resume, restart, home, the sound switch, quit) and the
// quit question behind it.
#include "runflow/ButtonManager.h"
#include "monetisation/BannerWhileShown.h"
#include "runflow/PauseMenuManager.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

constexpr Vector2 kMenuButton{700, 140};

// `operation` is a ButtonManager member function called on the shared controller at a click, so
// one helper serves every entry except the sound switch.
Button* MenuButton(const std::string& name, GameObject& card, const std::string& caption, float y, Color face,
                   ButtonManager& buttons, void (ButtonManager::*operation)()) {
  Button* button = kit::TextButton(name, card, caption, Anchor::Center(), {0, y}, kMenuButton, face);
  button->onClick.AddListener(&buttons, operation);
  return button;
}

// One button, two faces: the controller shows the one for the sound's state.
void SoundButton(GameObject& card, ButtonManager& buttons) {
  // Takes the slot between HOME at -90 and QUIT at -430, keeping the menu's step of 170; with
  // buttons 140 high that leaves gaps of 30.
  GameObject* face = kit::Panel("Sound_Btn", card, Anchor::Center(), {0, -260}, kMenuButton, palette::kShade);
  face->AddComponent<Button>()->onClick.AddListener(&buttons, &ButtonManager::SoundButton);
  // Both labels stretch over the same face, so showing them together would print one over the
  // other.
  Text* on = kit::Label("SoundOn", *face, "SOUND: ON", 56, Anchor::Stretch(), {}, {});
  Text* off = kit::Label("SoundOff", *face, "SOUND: OFF", 56, Anchor::Stretch(), {}, {}, {0.7f, 0.7f, 0.7f, 1});
  on->bold = off->bold = true;
  buttons.On_BG_Music = &on->gameObject();
  buttons.Off_BG_Music = &off->gameObject();
}

}  // namespace

void BuildPauseMenu(GameObject& canvas, ButtonManager& buttons) {
  GameObject* menu = Card("PauseMenu", canvas, "PAUSED", {900, 1150});
  menu->AddComponent<PauseMenuManager>();
  menu->AddComponent<BannerWhileShown>();
  // Card returns the dimming panel, not the card itself. The manager and banner components sit on
  // that outer panel, while the buttons go on the child, which is found by its exact name.
  GameObject& card = menu->transform.Find("Card")->gameObject();
  MenuButton("Resume_Btn", card, "RESUME", 250, palette::kGo, buttons, &ButtonManager::Resume_Button);
  MenuButton("PauseRestart_Btn", card, "RESTART", 80, palette::kAccent, buttons, &ButtonManager::Restart_Button);
  MenuButton("PauseHome_Btn", card, "HOME", -90, palette::kCalm, buttons, &ButtonManager::Home_Button);
  SoundButton(card, buttons);
  MenuButton("Quit_Btn", card, "QUIT", -430, palette::kStop, buttons, &ButtonManager::AreYouSure_Button);

  GameObject* question = Card("AreYouSurePanel", canvas, "QUIT THE GAME?", {900, 600});
  GameObject& questionCard = question->transform.Find("Card")->gameObject();
  // With a width of 340, the pair spans -370 to -30 and 30 to 370, which leaves 60 between them
  // and fits the 900 wide card.
  Button* yes = kit::TextButton("QuitYes_Btn", questionCard, "YES", Anchor::Center(), {-200, -120}, {340, 150},
                                palette::kStop);
  yes->onClick.AddListener(&buttons, &ButtonManager::Exit_Button);
  Button* no = kit::TextButton("QuitNo_Btn", questionCard, "NO", Anchor::Center(), {200, -120}, {340, 150},
                               palette::kGo);
  no->onClick.AddListener(&buttons, &ButtonManager::BackToPauseMenu);

  // Both panels start hidden, so the controller needs these pointers to open them and to move
  // between the menu and the question.
  buttons.PauseMenu = menu;
  buttons.AreYueSurePanel = question;
}

}  // namespace scenes::run_parts
