/*
 * Switches the pause and game-over labels through one table, which CopyText reads to save the
 * scene's texts and WriteLabels reads to replace them.
 */
#include "localisation/LanguageManager_In_Game.h"

#include <array>


using localisation::FixedLabel;
using localisation::GameLanguage;
using localisation::LabelTexts;
using M = LanguageManager_In_Game;

namespace {

// Used by both the pause and the game-over rows, so new wording here changes both buttons.
constexpr LabelTexts kRestart{"Restart", "اعادة البدء"};
constexpr LabelTexts kHome{"Home", "الرئيسية"};

// Restart first, then the table's order.
const std::array<FixedLabel<M>, 10> kLabels{{
    {&M::RestartButton, &M::Restart, kRestart},
    {&M::PauseMenuTitleText, &M::PauseMenuTitle, {"Pause Menu", "آيقاف اللعب"}},
    {&M::ResumeButton, &M::Resume, {"Resume", "اعادت تشغيل"}},
    {&M::HomeButton, &M::Home, kHome},
    {&M::GameOverTitleText, &M::GameOverTitle, {"Game Over", "لقد خسرت"}},
    {&M::YourScoreText, &M::YourScore, {"Your Score", "ارباحك"}},
    {&M::MoneyText, &M::Money, {" Money", "الرصيد الحالي"}},
    {&M::HighScoreText, &M::HighScore, {"High Score", "اعلا ربح"}},
    {&M::GameOver_RestartButton, &M::GameOver_Restart, kRestart},
    {&M::GameOver_HomeButton, &M::GameOver_Home, kHome},
}};

}  // namespace

// Copies whatever the labels show now, so after WriteLabels it would save the switched texts
// instead of the scene's.
void LanguageManager_In_Game::CopyText() { localisation::CopySceneTexts(*this, kLabels); }

// Nothing is caught here: a label that is gone throws on to the caller.
void LanguageManager_In_Game::WriteLabels(GameLanguage language) {
  localisation::WriteFixedLabels(*this, kLabels, language);
}
