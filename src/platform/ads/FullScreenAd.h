#pragma once
// An ad that covers the whole screen until the player closes it. Showing
// uses the ad up: afterwards it is no longer loaded, and a new ad (or a new
// load) is needed for the next show.
#include <string>

#include "platform/ads/Ad.h"

namespace engine {

class FullScreenAd : public Ad {
 public:
  // Sent when Show cannot put the ad on the screen.
  ErrorNotification OnAdFailedToShow;

  // Puts the loaded ad on the screen (OnAdOpening); the player's close
  // sends OnAdClosed. An ad that is not loaded, or another full-screen ad
  // already on the screen, sends OnAdFailedToShow instead.
  void Show();

 protected:
  using Ad::Ad;

  // Seconds of video the player must watch before the close button appears
  // (negative: none, the close button is there at once).
  virtual double VideoSeconds() const { return -1; }
  virtual bool HasLink() const { return false; }
  virtual std::string FormatName() const = 0;
  // The video ran to its end / the player followed the ad's link.
  virtual void VideoFinished() {}
  virtual void LinkFollowed() {}

  void TakeDown() override;

 private:
  void Close();
};

}  // namespace engine
