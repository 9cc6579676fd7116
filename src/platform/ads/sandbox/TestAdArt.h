#pragma once
// The sandbox's test ads, drawn with widgets: a full-screen canvas on top of
// everything ("TestAd", with "AdCloseButton" and, for interstitials,
// "AdLinkButton"), and a banner strip ("TestBanner" holding the button
// "AdBanner"). Both live across scene loads until the ad takes them down.
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/sandbox/TestAdVideo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace engine {

struct TestAdContent {
  std::string formatName;  // "Interstitial", "Rewarded video"
  std::string adUnitId;
  bool withLink = false;
  double videoSeconds = -1;  // negative: no video, the close button shows at once
};

struct TestAdScreen {
  GameObject* canvas = nullptr;
  Button* close = nullptr;
  Button* link = nullptr;        // when withLink
  TestAdVideo* video = nullptr;  // when there is a video
};

// Drawn above every game canvas; its backdrop catches every touch.
TestAdScreen BuildTestAdScreen(const TestAdContent& content);

struct TestBanner {
  GameObject* canvas = nullptr;
  Button* tap = nullptr;
};

// Drawn above the game and below a full-screen ad; only the strip catches
// touches.
TestBanner BuildTestBanner(const std::string& adUnitId, AdSize size, AdPosition position);

}  // namespace engine
