#pragma once
// The ad-removal purchase or promo code: no more interstitials or banners.
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

inline bool IsAdFree() {
  return engine::PlayerPrefs::GetString(prefs::keys::Promocode_AdsOff) == prefs::kTrue ||
         engine::PlayerPrefs::GetString(prefs::keys::Purchase_AdsOff) == prefs::kTrue;
}
