#pragma once
// The game's ids at the ads SDK are settings (assets/settings.json,
// overridable by TARMACRUSH_<KEY> and --set KEY=VALUE). A missing one reads
// as empty, which the SDK refuses with a clear error at its first use.
#include <string>

#include "platform/app/Settings.h"

namespace ad_settings {

inline constexpr const char* AndroidAppId = "ads.android.appId";
inline constexpr const char* AndroidBanner = "ads.android.banner";
inline constexpr const char* AndroidInterstitial = "ads.android.interstitial";
inline constexpr const char* AndroidRewarded = "ads.android.rewarded";
inline constexpr const char* IosAppId = "ads.ios.appId";
inline constexpr const char* IosBanner = "ads.ios.banner";
inline constexpr const char* IosInterstitial = "ads.ios.interstitial";
inline constexpr const char* IosRewarded = "ads.ios.rewarded";
// The one test device that the older controller names in its requests.
inline constexpr const char* TestDeviceId = "ads.testDeviceId";

inline std::string Get(const char* key) { return engine::Settings::GetString(key, ""); }

}  // namespace ad_settings
