// The key of every fixed label of the run's screens, by its path under the
// run's canvas.
#include "localisation/LocalizedText.h"
#include "localisation/RunTextKeys.h"
#include "runflow/ContinueGameManager.h"
#include "scenes/kit/Localise.h"
#include "scenes/newgameplay/RunSceneParts.h"

namespace scenes::run_parts {

using engine::Transform;

void LocaliseRunLabels(engine::GameObject& canvas) {
  namespace k = text_keys;
  kit::LocaliseLabels(canvas, {
      {"InRunDisplay/DistancePanel/DistanceCaption", k::Distance},
      {"TapToMove", k::TapToMove},
      {"PauseMenu/Card/Title", k::PauseTitle},
      {"PauseMenu/Card/Resume_Btn/Text", k::Resume},
      {"PauseMenu/Card/PauseRestart_Btn/Text", k::Restart},
      {"PauseMenu/Card/PauseHome_Btn/Text", k::Home},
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
      {"GameOverPanel/Card/Title", k::GameOverTitle},
      {"GameOverPanel/Card/ScoreTextCaption", k::Score},
      {"GameOverPanel/Card/BestTextCaption", k::Best},
      {"GameOverPanel/Card/MoneyTextCaption", k::Coins},
      {"GameOverPanel/Card/GameOverRestart_Btn/Text", k::Restart},
      {"GameOverPanel/Card/GameOverHome_Btn/Text", k::Home},
  });
  // The coin button's text carries the offer's price.
  Transform* caption = canvas.transform.Find("ContinuePanel/Card/PaidOffer/ContinueByCoins_Btn/Text");
  canvas.transform.Find("ContinuePanel")->gameObject().GetComponent<ContinueGameManager>()->ContinueByCoinsCaption =
      caption->gameObject().GetComponent<LocalizedText>();
}

}  // namespace scenes::run_parts
