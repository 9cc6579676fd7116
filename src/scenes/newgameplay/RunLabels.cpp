// The run's fixed labels by their paths under the run's canvas: the pause
// menu's and game-over panel's own labels belong to the run's language
// manager, every other one has its key in the text tables.
#include "localisation/LanguageManager_In_Game.h"
#include "localisation/LocalizedText.h"
#include "localisation/RunTextKeys.h"
#include "runflow/ContinueGameManager.h"
#include "scenes/kit/Localise.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using engine::Transform;

// Call this once the canvas has its panels: the paths are looked up by object name, and the
// lookups at the end are dereferenced without a null test. Renaming a button or card elsewhere
// means changing its path here too.
void LocaliseRunLabels(engine::GameObject& canvas) {
  namespace k = text_keys;
  // The pause card is split between the two lists: its quit and sound captions are here, while its
  // title, resume, restart and home captions are fields of the manager below.
  kit::LocaliseLabels(canvas, {
      {"InRunDisplay/DistancePanel/DistanceCaption", k::Distance},
      {"TapToMove", k::TapToMove},
      {"PauseMenu/Card/Quit_Btn/Text", k::Quit},
      {"PauseMenu/Card/Sound_Btn/SoundOn", k::SoundOn},
      {"PauseMenu/Card/Sound_Btn/SoundOff", k::SoundOff},
      {"AreYouSurePanel/Card/Title", k::QuitQuestion},
      {"AreYouSurePanel/Card/QuitYes_Btn/Text", k::QuitYes},
      {"AreYouSurePanel/Card/QuitNo_Btn/Text", k::QuitNo},
      {"ContinuePanel/Card/Title", k::ContinueTitle},
      {"ContinuePanel/Card/ContinueFree_Btn/Text", k::ContinueFree},
      {"ContinuePanel/Card/PaidOffer/ContinueByCoins_Btn/Text", k::ContinueCoins},
      {"ContinuePanel/Card/PaidOffer/ContinueVideo_Btn/Text", k::ContinueVideo},
      {"ContinuePanel/Card/NoThanks_Btn/Text", k::NoThanks},
      {"ContinuePanel/Card/ShowGameOver_Btn/Text", k::SeeScore},
  });
  using M = LanguageManager_In_Game;
  // Each pair ties a field of the manager to the label it will hold. A wrong path, or two paths
  // swapped, still compiles, so check the pairs by eye.
  kit::AddLanguageManager<M>(canvas, {
      {&M::PauseMenuTitleText, "PauseMenu/Card/Title"},
      {&M::ResumeButton, "PauseMenu/Card/Resume_Btn/Text"},
      {&M::RestartButton, "PauseMenu/Card/PauseRestart_Btn/Text"},
      {&M::HomeButton, "PauseMenu/Card/PauseHome_Btn/Text"},
      {&M::GameOverTitleText, "GameOverPanel/Card/Title"},
      {&M::YourScoreText, "GameOverPanel/Card/ScoreTextCaption"},
      {&M::MoneyText, "GameOverPanel/Card/MoneyTextCaption"},
      {&M::HighScoreText, "GameOverPanel/Card/BestTextCaption"},
      {&M::GameOver_RestartButton, "GameOverPanel/Card/GameOverRestart_Btn/Text"},
      {&M::GameOver_HomeButton, "GameOverPanel/Card/GameOverHome_Btn/Text"},
  });
  // The coin button's text carries the offer's price.
  Transform* caption = canvas.transform.Find("ContinuePanel/Card/PaidOffer/ContinueByCoins_Btn/Text");
  // The label's LocalizedText is fetched only now, after the first list, which names this same
  // path, has been applied.
  canvas.transform.Find("ContinuePanel")->gameObject().GetComponent<ContinueGameManager>()->ContinueByCoinsCaption =
      caption->gameObject().GetComponent<LocalizedText>();
}

}  // namespace scenes::run_parts
