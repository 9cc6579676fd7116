#pragma once
// The run screens' fixed labels in English or Arabic: the pause menu and the
// game-over panel. Starts and switches as every screen's manager does
// (localisation/ScreenLanguageManager.h); its sequences are not guarded (a
// label gone from the scene ends the switch with a logged error).
//
// Scene data: the label fields (any left unassigned: the screen has no such
// label).
//
// Button operations: ChangeTextToArabic, ChangeTextToEnglish.
#include <string>

#include "localisation/FixedLabels.h"
#include "localisation/ScreenLanguageManager.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Text.h"

class LanguageManager_In_Game : public localisation::ScreenLanguageManager<LanguageManager_In_Game> {
 public:
  using Label = engine::Ref<engine::Text>;
  Label PauseMenuTitleText, RestartButton, ResumeButton, HomeButton, GameOverTitleText, YourScoreText, MoneyText,
      HighScoreText, GameOver_RestartButton, GameOver_HomeButton;

  // The scene's texts, as CopyText found them.
  static inline std::string PauseMenuTitle, Restart, Resume, Home, GameOverTitle, YourScore, Money, HighScore,
      GameOver_Restart, GameOver_Home;

  static inline engine::Ref<LanguageManager_In_Game> inst;

  static void Publish(LanguageManager_In_Game& manager) { inst = &manager; }
  void CopyText();
  void WriteLabels(localisation::GameLanguage language);

 private:
  static inline const engine::StaticValues statics_{PauseMenuTitle, Restart,   Resume,           Home,
                                                    GameOverTitle,  YourScore, Money,            HighScore,
                                                    GameOver_Restart, GameOver_Home, inst};
};
