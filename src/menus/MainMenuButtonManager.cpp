/*
 * Fills the main menu from the stored preferences and handles its buttons. Awake registers the
 * menu and its refresh callbacks, then Start raises the best distance, reports it and fills the
 * profile, the switches and the texts. Rank, coins and settings live in PlayerPrefs, so the
 * methods read them anew instead of passing them along. The back key is passed to
 * MainMenu_SceneManager, with popup_for_once and IsInMainMenu deciding what it does. Leaderboard
 * lines are sorted here too, and the top three are stored under indexed keys.
 */
#include "menus/MainMenuButtonManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <functional>

#include "localisation/LocalizationManager.h"
#include "localisation/LanguageChoice.h"
#include "localisation/SetArabicFont.h"
#include "menus/MainMenu_SceneManager.h"
#include "menus/PlayerName.h"
#include "menus/ProgressSceneLoader.h"
#include "monetisation/AdRewardTargets.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/ArabicShaper.h"
#include "platform/time/Time.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"
#include "social/GuestName.h"
#include "social/ReportScoreToLeaderboard.h"

using namespace engine;
using prefs::Consts;
namespace keys = prefs::keys;

namespace {

// A failing step is logged and the sequence goes on.
void Guarded(const std::function<void()>& step) {
  // Only exceptions derived from std::exception are caught; others pass through to the caller.
  try {
    step();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Kelm MainMenu") + e.what());
  }
}

// Labels are optional scene references, so an unset one is skipped and the rest of a refresh still
// runs.
void SetText(const Ref<Text>& label, const std::string& value) {
  if (label) label->text = value;
}

// Flips a "true"/"false" key and returns the new value: anything but "true" becomes "true".
bool FlipKey(const char* key) {
  const bool on = PlayerPrefs::GetString(key) != prefs::kTrue;
  PlayerPrefs::SetString(key, on ? prefs::kTrue : prefs::kFalse);
  return on;
}

// Only ever raises the best: with a best of 400 and a distance of 650 it becomes 650, while a
// distance of 300 leaves it at 400.
void RaiseBestToLastRun() {
  if (PlayerPrefs::GetInt(Consts::HighScore) < PlayerPrefs::GetInt(Consts::Distance)) {
    PlayerPrefs::SetInt(Consts::HighScore, PlayerPrefs::GetInt(Consts::Distance));
  }
}

// Splits at each '#' and pads with empty fields to at least four, so callers may read indexes 0 to
// 3 without a check. "a#b" gives "a", "b", "" and "".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t at; (at = line.find('#', start)) != std::string::npos; start = at + 1) {
    fields.push_back(line.substr(start, at - start));
  }
  fields.push_back(line.substr(start));
  fields.resize(std::max<size_t>(fields.size(), 4));
  return fields;
}

// A score that is not a number counts as 0.
int64_t ParseScore(const std::string& text) {
  int64_t value = 0;
  // from_chars reads the leading digits, so "12x" gives 12. Empty text or a number too large for
  // 64 bits leaves the 0 in place.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Pads to 19 digits, the length of the largest int64_t, so that comparing scores of 0 or more as
// text gives their numeric order. 250 becomes sixteen zeros followed by 250, and so sorts above
// 99, which unpadded text would put first.
std::string NineteenDigits(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < 19) digits.insert(0, 19 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

void MainMenuButtonManager::Awake() {
  // The callbacks below capture nothing and look up this reference when called, so they reach
  // whichever menu is registered and do nothing when there is none.
  mainMenuButtonManager = this;
  Time::timeScale = 1;
  LocalizationManager::refreshPlayerDetails = [] {
    if (mainMenuButtonManager) mainMenuButtonManager->SetPlayerDetails();
  };
  // Coins from a watched video, a coin pack or a promo code show at once.
  AdRewardTargets::UpdateScoreText = [] {
    if (mainMenuButtonManager) mainMenuButtonManager->UpdateScoreText();
  };
}

void MainMenuButtonManager::Start() {
  // Comes first because the rank in SetPlayerDetails and the highest score in UpdateTextUI are
  // read from the best distance.
  RaiseBestToLastRun();
  Guarded([] { ReportScoreToLeaderboard(); });
  social::GetRandomName();
  // Must run before UpdateTextUI, which copies the rank slider's value that is set here.
  Guarded([this] { SetPlayerDetails(); });
  Guarded([this] { SetMusicAndCarSelection(); });
  Guarded([this] { UpdateTextUI(); });
}

// Uses the levelNumber known so far: 1 until SetPlayerDetails has worked out the real rank.
void MainMenuButtonManager::OnEnable() { ShowLevelImages(); }

void MainMenuButtonManager::OnDestroy() {
  // Only the registered menu clears the callbacks. If a newer menu has already taken over in
  // Awake, the older one must not remove them when it goes.
  if (mainMenuButtonManager.get() != this) return;
  LocalizationManager::refreshPlayerDetails = nullptr;
  AdRewardTargets::UpdateScoreText = nullptr;
}

void MainMenuButtonManager::Update() {
  // While the exit question is up popup_for_once is false and the key is ignored here, so repeated
  // presses do not open the question again.
  if (Application::platform() != RuntimePlatform::Android || !Input::GetKeyDown(KeyCode::Escape) ||
      !popup_for_once) {
    return;
  }
  MainMenu_SceneManager* panels = MainMenu_SceneManager::mainMenu_SceneManager.get();
  if (!panels) return;
  // The settings pop-up first: it leaves the main screen's flag down, and
  // only its own close also lifts its dimming layer.
  if (panels->SettingsPanel && panels->SettingsPanel->gameObject().activeSelf()) {
    panels->SettingsButtonOut();
  } else if (!MainMenu_SceneManager::IsInMainMenu) {
    panels->MainMenuIn();
  } else {
    panels->Show_ExitGamePanelIn();
  }
}

menus::RankThresholds MainMenuButtonManager::Thresholds() const {
  // Passed by position, from the lowest rank to the highest, so the order must stay the one in
  // which RankThresholds takes them.
  return {Amateur, Rookie, EXPERIENCED, Professional, Master, GURU, MasterGURU};
}

// Works out the rank from the best distance and shows it as slider value, pictures and texts. The
// slider and the pictures follow in any language; the texts and their font change only for
// language 0, English, and 1, Arabic. LocalizationManager also reaches this through the callback
// set in Awake.
void MainMenuButtonManager::SetPlayerDetails() {
  const int level = menus::RankLevelOf(PlayerPrefs::GetInt(Consts::HighScore), Thresholds());
  const int language = LocalizationManager::GetCurrentLanguage();
  if (SliderMainMenuPlayerMoney) SliderMainMenuPlayerMoney->SetValue(static_cast<float>(level));
  levelNumber = level;
  ShowLevelImages();
  if (language != 0 && language != 1) return;
  const std::string rank = language == 0 ? menus::RankName(level, 0) : ShapeArabicLine(menus::RankName(level, 1));
  const std::string percent = std::to_string(menus::RankProgressPercent(level));
  if (language == 0) {
    SetText(YourProgressLevelPersentage, percent + "% PROGRESS");
    SetText(LevelName_MainMenu_PlayerLEVEL, "YOU'RE A RACER:" + rank);
    SetText(YourProgressLevelName, "YOU ARE CURRENTLY AT: " + rank);
  } else {
    // The Arabic pieces are shaped separately and then joined with the number or rank in front of
    // the caption, the reverse of the English order.
    SetText(YourProgressLevelPersentage, percent + "% " + ShapeArabicLine("مستوى الإنجاز"));
    SetText(LevelName_MainMenu_PlayerLEVEL, rank + ShapeArabicLine("أنت متسابق : "));
    SetText(YourProgressLevelName, rank + ShapeArabicLine("مستواك الحالي هو : "));
  }
  const SetArabicFont* fonts = SetArabicFont::inst.get();
  // Without a SetArabicFont object the plain font names "english" and "arabic" are used.
  const std::string font = fonts ? (language == 0 ? fonts->NewEnglishFont : fonts->NewArabicFont)
                                 : (language == 0 ? "english" : "arabic");
  for (const Ref<Text>& label : {YourProgressLevelPersentage, LevelName_MainMenu_PlayerLEVEL, YourProgressLevelName}) {
    if (label) label->font = font;
  }
}

// The current level's slot shows its "off" picture, every other slot its "on" one.
void MainMenuButtonManager::ShowLevelImages() {
  for (size_t i = 0; i < OffLevelImage.size(); ++i) {
    // Levels count from 1 and slots from 0, so level 3 marks slot 2.
    const bool current = static_cast<int>(i) == levelNumber - 1;
    // The two lists may differ in length; a slot missing from OnLevelImage still gets its "off"
    // picture set.
    if (i < OnLevelImage.size()) Show(OnLevelImage[i], !current);
    Show(OffLevelImage[i], current);
  }
}

// Refreshes the numbers and names from the preferences. MainMenu_SceneManager calls it after the
// bonus and on leaving the shop, and Buy_this_Car after each attempt.
void MainMenuButtonManager::UpdateTextUI() {
  UpdateScoreText();
  SetText(PlayerProfile_Score, std::to_string(PlayerPrefs::GetInt(Consts::Distance)));
  SetText(GamesPlayedText, std::to_string(PlayerPrefs::GetInt(keys::GamesPlayed)));
  SetText(HighestScoreText, std::to_string(PlayerPrefs::GetInt(Consts::HighScore)));
  if (YourProgressSlider && SliderMainMenuPlayerMoney) YourProgressSlider->SetValue(SliderMainMenuPlayerMoney->value());
  const std::string name = menus::PlayerDisplayName();
  SetText(PlayerName, name);
  SetText(PlayerName2, name);
}

// Kept apart from UpdateTextUI so that the reward callback can refresh the three coin texts alone.
void MainMenuButtonManager::UpdateScoreText() {
  const std::string coins = std::to_string(PlayerPrefs::GetInt(Consts::Money));
  SetText(CurrentMoneyText, coins);
  SetText(StoreCurrentMoneyText, coins);
  SetText(MainMenuPlayerMoney, coins);
}

void MainMenuButtonManager::ReportScoreToLeaderboard() { social::ReportScoreToLeaderboard(); }

void MainMenuButtonManager::ShowSoundFaces(bool on) {
  Show(On_BG_Music, on);
  Show(Off_BG_Music, !on);
}

void MainMenuButtonManager::ShowMusicFaces(bool on) {
  Show(On_BG_Music1, on);
  Show(Off_BG_Music1, !on);
}

// Applies the three stored switches to the scene. A value other than "false", such as that of a
// switch not yet set, counts as on and is written back as "true"; PlayStartJingle depends on this,
// since it plays only on an exact "true". OnOff_MusicS governs the background music,
// OnOff_MusicBGGame only its own faces here.
void MainMenuButtonManager::SetMusicAndCarSelection() {
  GameObject* music = GameObject::FindWithTag("BG_Music");
  // Throws before a switch is read, so without the music object none of them is applied. Start
  // runs this inside Guarded for that reason.
  if (!music || !music->GetComponent<AudioSource>()) throw MissingReferenceError("no object tagged BG_Music");
  BG_Music = music->GetComponent<AudioSource>();
  if (PlayerPrefs::GetString(keys::OnOff_MusicS) == prefs::kFalse) {
    ShowSoundFaces(false);
    BG_Music->Pause();
  } else {
    PlayerPrefs::SetString(keys::OnOff_MusicS, prefs::kTrue);
    ShowSoundFaces(true);
    // Music that is already playing is left to run on.
    if (!BG_Music->isPlaying()) BG_Music->Play();
  }
  if (PlayerPrefs::GetString(keys::OnOff_MusicBGGame) == prefs::kFalse) {
    ShowMusicFaces(false);
  } else {
    PlayerPrefs::SetString(keys::OnOff_MusicBGGame, prefs::kTrue);
    ShowMusicFaces(true);
  }
  if (PlayerPrefs::GetString(keys::OnOff_CarSelectionFeatureGame) == prefs::kFalse) {
    Show(CarContainerPanel, false);
  } else {
    PlayerPrefs::SetString(keys::OnOff_CarSelectionFeatureGame, prefs::kTrue);
    Show(CarContainerPanel, true);
  }
}

// Flips the background music setting, then brings the faces and the audio into line with it. The
// first log line tells the state before the flip, the second the state after it.
void MainMenuButtonManager::SoundBGGame() {
  const bool on = FlipKey(keys::OnOff_MusicS);
  Debug::Log(on ? "Sound off 1" : "Sound on 1");
  ShowSoundFaces(on);
  Debug::Log(on ? "Sound on 2" : "Sound off 2");
  // BG_Music stays unset when Start found no music object; the setting and the faces have changed
  // all the same.
  if (!BG_Music) return;
  on ? BG_Music->Play() : BG_Music->Pause();
}

// Starts and stops no audio itself: the new value is read by PlayStartJingle when a run begins.
void MainMenuButtonManager::MusicBGGame() {
  const bool on = FlipKey(keys::OnOff_MusicBGGame);
  Debug::Log(on ? "Music off 1" : "Music on 1");
  ShowMusicFaces(on);
  Debug::Log(on ? "Music on 2" : "Music off 2");
}

void MainMenuButtonManager::SelectedCarSettengsButton() {
  Show(CarContainerPanel, FlipKey(keys::OnOff_CarSelectionFeatureGame));
}

// The choice goes under both keys, so the tables follow it too.
void MainMenuButtonManager::Settings_ArabicButton() { localisation::RecordLanguage(localisation::GameLanguage::Arabic); }
void MainMenuButtonManager::Settings_EnglishButton() {
  localisation::RecordLanguage(localisation::GameLanguage::English);
}
void MainMenuButtonManager::ExitGame() { Application::Quit(); }

// Hides all five messages, the selection's own included, which ShowOnlyMessage leaves alone.
void MainMenuButtonManager::DisableAllText() {
  for (const Ref<GameObject>& message :
       {PurchasedSuccessfuly, Purchasedfailed, PurchasedBeforeGameObject, BuyThisCarFirst, SelectedSuccessfully}) {
    Show(message, false);
  }
}

void MainMenuButtonManager::PlayStartJingle() {
  if (Start_The_Game_Music && PlayerPrefs::GetString(keys::OnOff_MusicBGGame) == prefs::kTrue) {
    Start_The_Game_Music->Play();
  }
}

// The mode is stored before the load begins. The jingle has its own audio source, so stopping the
// background music does not cut it off.
void MainMenuButtonManager::GameModeNormal() {
  PlayerPrefs::SetString(keys::MultiGame, "Single");
  PlayStartJingle();
  if (BG_Music) BG_Music->Stop();
  ProgressSceneLoader::LoadWithProgress("NewGamePlay");
}

void MainMenuButtonManager::GameModeInverse() {
  PlayerPrefs::SetString(keys::MultiGame, "Single");
  PlayStartJingle();
  SceneManager::LoadScene("GameMode1_Inverse");
  // The music stops only if the scene exists; otherwise it plays on in the menu.
  if (BG_Music && SceneManager::Has("GameMode1_Inverse")) BG_Music->Stop();
}

// Unlike the single-player modes, the Bluetooth modes play no jingle and leave the background
// music as it is.
void MainMenuButtonManager::Bluetooth_GameModeNormal() {
  PlayerPrefs::SetString(keys::MultiGame, "Multi");
  SceneManager::LoadScene("BluetoothNormalMode");
}

void MainMenuButtonManager::Bluetooth_GameModeInverse() {
  PlayerPrefs::SetString(keys::MultiGame, "Multi");
  SceneManager::LoadScene("BluetoothInverseMode");
}

void MainMenuButtonManager::GoTOUNNYNETEXAMPLE() { SceneManager::LoadScene("UnnyNet_Example"); }

// Turns each line into "score#number#name" with a padded score, sorts these as text from highest
// to lowest and stores the first three. "T#Sam#7#250" becomes the padded 250 followed by "#7#Sam",
// and is stored as score "250" and name "Sam". Equal scores are ordered by the number and then the
// name, compared as text, highest first.
void MainMenuButtonManager::SortArrayOfTimeStamp(std::vector<std::string> arr) {
  // The loop at the end reads three lines, so a short list is filled up with guests of score 0.
  // One real line replaces the first guest and leaves the other two.
  if (arr.size() < 3) {
    std::vector<std::string> padded;
    for (int place = 1; place <= 3; ++place) {
      padded.push_back("XXXX-XX-XXTXX:XX:XX.XXXZ#Guest-000000#" + std::to_string(place) + "#0");
    }
    std::copy(arr.begin(), arr.end(), padded.begin());
    arr = std::move(padded);
  }
  // Keeps the filled-up lines in the order they came, before sorting and rewriting.
  testArray = arr;
  Debug::Log("################OrderdList##########" + std::to_string(arr.size()));
  std::sort(arr.begin(), arr.end(), std::greater<>());
  for (std::string& line : arr) {
    const std::vector<std::string> f = Fields(line);
    line = NineteenDigits(ParseScore(f[3])) + "#" + f[2] + "#" + f[1];
  }
  std::stable_sort(arr.begin(), arr.end(), std::greater<>());
  for (const std::string& line : arr) Debug::Log("------------------------ OrderedtestArray2 --->" + line);
  for (size_t i = 0; i < 3; ++i) {
    const std::vector<std::string> f = Fields(arr[i]);
    Debug::Log("------------------------ Score " + std::to_string(i) + "//" + f[0]);
    const int place = static_cast<int>(i);
    // 64-bit: a 19-digit score does not overflow.
    PlayerPrefs::SetString(prefs::IndexedKey(keys::TopScorePrefix, place), std::to_string(ParseScore(f[0])));
    // The rank comes from the sorted place, 1 to 3, not from the number carried in the line.
    PlayerPrefs::SetString(prefs::IndexedKey(keys::TopRankPrefix, place), std::to_string(place + 1));
    PlayerPrefs::SetString(prefs::IndexedKey(keys::TopNamePrefix, place), f[2]);
  }
}
