#pragma once
// The screens a watched video (and a coin pack or a promo code) pays into.
// Their classes live in the menu and run-flow libraries, which call the ad
// controllers themselves, so instead of being named from here they connect their operations when they wake.
// Calling one that is not connected throws a clear error (and the guarded
// ad notification logs it).
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/state/ProcessState.h"

struct AdRewardTargets {
  // MainMenuButtonManager.UpdateScoreText(): the main menu's coin texts.
  static inline std::function<void()> UpdateScoreText;
  // ContinueGameManager.inst->AvilableCoins: the coins the continue panel shows.
  static inline std::function<int()> AvilableCoins;
  // ContinueGameManager.inst->Restart_Button(): the continue, which reloads the run.
  static inline std::function<void()> Restart_Button;

  template <class Signature>
  static const std::function<Signature>& Connected(const std::function<Signature>& target, const std::string& name) {
    if (!target) throw std::runtime_error(name + " is not connected to the ad reward");
    return target;
  }
 private:
  static inline const engine::StaticValues statics_{UpdateScoreText, AvilableCoins, Restart_Button};
};
