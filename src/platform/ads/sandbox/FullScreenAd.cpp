/*
 * Shows a loaded full-screen ad and takes it down again. Show checks the state and the sandbox's
 * slot, builds the canvas, ties its buttons and video to this object and hands ad and canvas to
 * the sandbox. Close frees the slot and leaves the ad Used, so it needs another LoadAd before the
 * next Show.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/sandbox/AdsSandbox.h"
#include "platform/ads/sandbox/TestAdArt.h"
#include "platform/time/Time.h"

namespace engine {

void FullScreenAd::Show() {
  if (state() == State::Destroyed) return;
  if (state() != State::Loaded) {
    Send(OnAdFailedToShow, AdError{"The ad is not loaded"});
    return;
  }
  if (AdsSandbox::FullScreenAdOnScreen()) {
    Send(OnAdFailedToShow, AdError{"Another full-screen ad is on the screen"});
    return;
  }
  SetState(State::Showing);
  const TestAdScreen screen = BuildTestAdScreen({FormatName(), adUnitId(), HasLink(), VideoSeconds()});
  // The widgets hold the ad weakly; the sandbox keeps it alive while it is shown.
  std::weak_ptr<FullScreenAd> self = std::static_pointer_cast<FullScreenAd>(shared_from_this());
  screen.close->onClick.AddListener([self] {
    if (auto ad = self.lock()) ad->Close();
  });
  if (screen.link) {
    screen.link->onClick.AddListener([self] {
      if (auto ad = self.lock()) ad->LinkFollowed();
    });
  }
  if (screen.video) {
    // Without this the elapsed time would be counted from 0 on the engine clock, and the video
    // could end in its first frame.
    screen.video->startedAt = Time::unscaledTime();
    screen.video->onFinished = [self] {
      if (auto ad = self.lock()) ad->VideoFinished();
    };
  }
  AdsSandbox::PutOnScreen(shared_from_this(), screen.canvas);
  Send(OnAdOpening);
}

void FullScreenAd::Close() {
  if (state() != State::Showing) return;
  // Leaving Showing first makes a repeated Close return at the check above, so OnAdClosed is sent
  // once per show.
  SetState(State::Used);
  AdsSandbox::TakeOffScreen(*this);
  Send(OnAdClosed);
}

void FullScreenAd::TakeDown() { AdsSandbox::TakeOffScreen(*this); }

}  // namespace engine
