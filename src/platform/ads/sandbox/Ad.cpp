/*
 * Carries an ad from a request to its answer. LoadAd takes down whatever the ad had up, moves to
 * Loading and posts Answer for later, and Answer then settles on Loaded or Failed. Destroyed is
 * final: LoadAd and Destroy return at once on it, and a late answer finds the state changed.
 */
#include "platform/ads/Ad.h"

#include <optional>

#include "platform/core/MainThreadQueue.h"
#include "platform/ads/sandbox/AdsSandbox.h"
#include "platform/time/Time.h"

namespace engine {

Ad::Ad(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {}

void Ad::LoadAd(const AdRequest&) {
  if (state_ == State::Destroyed) return;
  TakeDown();
  state_ = State::Loading;
  // Each request gets its own number: after a second LoadAd loads_ is 2, so the answer carrying 1
  // is dropped.
  const unsigned load = ++loads_;
  std::weak_ptr<Ad> self = weak_from_this();
  MainThreadQueue::PostAt(Time::unscaledTime() + AdsSandbox::LoadSeconds(), [self, load] {
    if (auto ad = self.lock()) ad->Answer(load);
  });
}

void Ad::Answer(unsigned load) {
  if (state_ != State::Loading || load != loads_) return;  // destroyed or asked again since
  const std::optional<AdError> error = AdsSandbox::LoadAnswer(format_, adUnitId_);
  if (error) {
    state_ = State::Failed;
    Send(OnAdFailedToLoad, *error);
    return;
  }
  state_ = State::Loaded;
  // Filled comes before OnAdLoaded, so a banner's view is built by the time the event is sent.
  Filled();
  Send(OnAdLoaded);
}

void Ad::Destroy() {
  if (state_ == State::Destroyed) return;
  TakeDown();
  state_ = State::Destroyed;
}

}  // namespace engine
