// The two pop-ups over the menu: the settings (sound, music, the car on the
// main screen, language, the social backend's demo) behind a dimming layer,
// and the exit question.
#include "localisation/LanguageManager2.h"
#include "localisation/Settings_arabic_English.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// Builds two hidden cards on the menu's canvas and leaves their opening and closing to the
// controllers. Each card is made inactive by a shared helper, filled with buttons, and then handed
// to MainMenu_SceneManager as a RectTransform. Buttons that change a setting or quit call
// MainMenuButtonManager, while those that dismiss a card call the scene manager. The object names
// are also the paths LocaliseMenuLabels looks up, so the English texts here only stand until that
// runs.
constexpr Vector2 kRow{760, 140};

// The heading is 80 narrower than the card, so a 900-wide card leaves it 820, and best fit shrinks
// a longer translation to stay within that.
GameObject* PopUpCard(const std::string& name, GameObject& canvas, const std::string& title, Vector2 size) {
  GameObject* card = kit::Panel(name, canvas, Anchor::Center(), {}, size, Color::white());
  card->GetComponent<Image>()->sprite = Sprite::Load(kit::SpritePath("menu", "panel"));
  Text* heading = kit::Label("Title", *card, title, 80, Anchor::Top(), {0, -60}, {size.x - 80, 120}, palette::kAccent);
  heading->bold = true;
  heading->bestFit = true;
  // The card is hidden before its contents exist; callers can still add children and fetch
  // components while it is inactive.
  card->SetActive(false);
  return card;
}

// A switch row: a caption and the two faces of its setting; the controller
// shows the face of the current state.
Button* SwitchRow(GameObject& card, const std::string& name, const std::string& caption, const std::string& icon,
                  float y, Ref<GameObject>& onFace, Ref<GameObject>& offFace) {
  // Rows are 140 high and the callers place them 160 apart (340, 180, 20, -140, -300), which
  // leaves 20 between neighbours.
  Button* row = kit::ArtButton(name, card, "", Anchor::Center(), {0, y}, kRow, palette::kCalm);
  // The caption keeps clear of the icon: 200 off the row's 760 leaves 560, and the shift of 60 to
  // the left puts the larger margin, 160, on the right, where the icon takes up 125.
  Text* label = kit::Label("Caption", row->gameObject(), caption, 52, Anchor::Stretch(), {-60, 0}, {-200, 0},
                           Color::white(), TextAnchor::MiddleLeft);
  label->bold = true;
  label->bestFit = true;
  // Both faces sit on the same spot, so only one of them should be active at a time. Their
  // references go straight into the caller's fields, which is how the controller gets hold of
  // them.
  onFace = &kit::Picture("On", row->gameObject(), kit::SpritePath("menu", icon + "_on"), Anchor::TopRight(),
                         {-25, -20}, {100, 100})->gameObject();
  offFace = &kit::Picture("Off", row->gameObject(), kit::SpritePath("menu", icon + "_off"), Anchor::TopRight(),
                          {-25, -20}, {100, 100})->gameObject();
  return row;
}

// The language button's two faces, each offering the other language. A
// press records the choice, switches the whole menu (the manager refreshes
// the key-based labels and writes its own) and turns the button's face.
void LanguageButton(GameObject& card, MainMenuButtonManager& menu) {
  // Both buttons share one position for the same reason as the switch faces: only one is meant to
  // show.
  auto* toArabic = kit::ArtButton("ToArabic_Btn", card, "-", Anchor::Center(), {0, -140}, kRow, palette::kCalm);
  auto* toEnglish = kit::ArtButton("ToEnglish_Btn", card, "-", Anchor::Center(), {0, -140}, kRow, palette::kCalm);
  Ref<Settings_arabic_English> faces = card.AddComponent<Settings_arabic_English>();
  // The pairing looks crossed but follows the language in use: the EN face is the button leading
  // to Arabic, offered while the menu is in English, and the AR face is the one leading back.
  faces->EN_Button = &toArabic->gameObject();
  faces->EN_Button_Text = toArabic->transform().Find("Text")->gameObject().GetComponent<Text>();
  faces->AR_Button = &toEnglish->gameObject();
  faces->AR_Button_Text = toEnglish->transform().Find("Text")->gameObject().GetComponent<Text>();
  // The listeners run long after this function has returned, so they hold their own copies of
  // these references instead of capturing the parameters.
  Ref<MainMenuButtonManager> m = &menu;
  toArabic->onClick.AddListener([m, faces] {
    m->Settings_ArabicButton();
    // Without a manager only the relabelling is skipped; the choice is still recorded and the
    // button's face still turns.
    if (LanguageManager2* labels = LanguageManager2::inst2.get()) labels->ChangeTextToArabic();
    faces->EnaleArabicDisableEnglish();
  });
  toEnglish->onClick.AddListener([m, faces] {
    m->Settings_EnglishButton();
    if (LanguageManager2* labels = LanguageManager2::inst2.get()) labels->ChangeTextToEnglish();
    faces->EnaleEnglishDisableArabic();
  });
}

void Settings(GameObject& canvas, Controllers c) {
  MainMenuButtonManager& m = c.menu;
  // The shade covers the whole canvas and is created before the card, which makes it the earlier
  // sibling. The scene manager gets it separately because it is not a child of the card.
  GameObject* shade = kit::Panel("SettingDarkPanel", canvas, Anchor::Stretch(), {}, {}, palette::kShade);
  shade->SetActive(false);
  c.panels.SettingDarkPanel = shade;
  GameObject* card = PopUpCard("SettingsPanel", canvas, "SETTINGS", {900, 1240});
  // SwitchRow fills the two face fields before Bind attaches the listener. The fields without a
  // suffix belong to sound, and those ending in 1 belong to music.
  Bind(SwitchRow(*card, "Sound_Btn", "SOUND", "icon_sound", 340, m.On_BG_Music, m.Off_BG_Music), m,
       &MainMenuButtonManager::SoundBGGame);
  Bind(SwitchRow(*card, "Music_Btn", "MUSIC", "icon_music", 180, m.On_BG_Music1, m.Off_BG_Music1), m,
       &MainMenuButtonManager::MusicBGGame);
  Bind(kit::ArtButton("CarPanel_Btn", *card, "CAR ON MENU", Anchor::Center(), {0, 20}, kRow, palette::kCalm), m,
       &MainMenuButtonManager::SelectedCarSettengsButton);
  LanguageButton(*card, m);
  Bind(kit::ArtButton("UnnyNet_Btn", *card, "BACKEND DEMO", Anchor::Center(), {0, -300}, kRow, palette::kPanel), m,
       &MainMenuButtonManager::GoTOUNNYNETEXAMPLE);
  Bind(kit::ArtButton("SettingsClose_Btn", *card, "OK", Anchor::Center(), {0, -470}, {500, 140}, palette::kGo),
       c.panels, &MainMenu_SceneManager::SettingsButtonOut);
  c.panels.SettingsPanel = card->GetComponent<RectTransform>();
}

void ExitQuestion(GameObject& canvas, Controllers c) {
  GameObject* card = PopUpCard("ExitFromGamePanel", canvas, "EXIT", {900, 640});
  Text* question = kit::Label("Question", *card, "Do you really want to quit the game?", 56, Anchor::Center(),
                              {0, 30}, {780, 200}, Color::white());
  question->wrap = true;
  question->bestFit = true;
  // The two answers go to different controllers: quitting belongs to the menu controller, while
  // cancelling only has to put the card away.
  Bind(kit::ArtButton("ExitYes_Btn", *card, "OK", Anchor::Bottom(), {-200, 60}, {340, 140}, palette::kStop), c.menu,
       &MainMenuButtonManager::ExitGame);
  Bind(kit::ArtButton("ExitNo_Btn", *card, "CANCEL", Anchor::Bottom(), {200, 60}, {340, 140}, palette::kGo), c.panels,
       &MainMenu_SceneManager::Dismess_Cancel_ExitGameOut);
  c.panels.ExitFromGamePanel = card->GetComponent<RectTransform>();
}

}  // namespace

// Both cards are created on the canvas itself and not under the sliding panels' parent.
void BuildPopUps(GameObject& canvas, Controllers c) {
  Settings(canvas, c);
  ExitQuestion(canvas, c);
}

}  // namespace scenes::menu_parts
