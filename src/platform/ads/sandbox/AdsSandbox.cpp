/*
 * Answers the sandbox's questions from the settings and holds the single slot for the full-screen
 * ad being shown. The slot pairs a strong pointer to the ad with a reference to its canvas.
 * PutOnScreen fills it, TakeOffScreen empties it for the ad that holds it, and
 * FullScreenAdOnScreen also empties it once the canvas has gone.
 */
#include "platform/ads/sandbox/AdsSandbox.h"

#include <algorithm>

#include "platform/ads/MobileAds.h"
#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

struct OnScreen {
  std::shared_ptr<Ad> ad;
  Ref<GameObject> canvas;
};
OnScreen onScreen;

double Seconds(const std::string& key, int defaultMs) {
  // The settings hold milliseconds and callers get seconds: 1500 gives 1.5, and a negative value
  // counts as 0.
  return std::max(0, Settings::GetInt(key, defaultMs)) / 1000.0;
}

const char* FormatKey(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "banner";
}

}  // namespace

double AdsSandbox::InitSeconds() { return Seconds("ads.initMs", 500); }
double AdsSandbox::LoadSeconds() { return Seconds("ads.loadMs", 1000); }
double AdsSandbox::VideoSeconds() { return Seconds("ads.videoMs", 3000); }

std::optional<AdError> AdsSandbox::LoadAnswer(AdFormat format, const std::string& adUnitId) {
  if (!MobileAds::IsAdUnitId(adUnitId)) {
    Debug::LogError("Ads: '" + adUnitId + "' is not an ad unit id (ca-app-pub-<16 digits>/<10 digits>)");
    return AdError{"Invalid ad unit id '" + adUnitId + "'"};
  }
  std::string key = std::string("ads.fill.") + FormatKey(format);
  std::string fill = Settings::GetString(key, "");
  if (fill.empty()) {
    // key changes together with fill, so the message below names the setting that was really read.
    key = "ads.fill";
    fill = Settings::GetString(key, "always");
  }
  if (fill == "never") return AdError{"No fill"};
  if (fill != "always") {
    Debug::LogError("Ads: setting " + key + " is '" + fill + "', not \"always\" or \"never\"; the ad is filled");
  }
  return std::nullopt;
}

bool AdsSandbox::FullScreenAdOnScreen() {
  if (onScreen.ad && !onScreen.canvas) onScreen = {};  // the canvas went with the world
  return onScreen.ad != nullptr;
}

void AdsSandbox::PutOnScreen(std::shared_ptr<Ad> ad, Ref<GameObject> canvas) {
  onScreen = {std::move(ad), canvas};
}

void AdsSandbox::TakeOffScreen(const Ad& ad) {
  // Taking down an ad that is not in the slot must leave the slot alone: FullScreenAd::TakeDown
  // comes here on every LoadAd and Destroy, even for an ad that was not shown.
  if (onScreen.ad.get() != &ad) return;
  if (GameObject* canvas = onScreen.canvas.get()) {
    canvas->SetActive(false);  // gone for touches and look-ups at once
    Destroy(canvas);
  }
  onScreen = {};
}

namespace {
const StaticReset reset{ResetStage::Systems, [] { onScreen = {}; }};
}  // namespace

}  // namespace engine
