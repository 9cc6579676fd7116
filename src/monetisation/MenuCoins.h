#pragma once
// The main menu's coin texts refreshed after coins came in (a coin pack, a
// promo code), when a menu is there to show them.
#include "monetisation/AdRewardTargets.h"

inline void RefreshMenuCoins() {
  if (AdRewardTargets::UpdateScoreText) AdRewardTargets::UpdateScoreText();
}
