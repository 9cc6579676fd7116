#pragma once
// What every ad of the SDK has: its unit, a load and the notifications that
// follow it. Ads are shared objects (Create); an ad nobody holds any more
// is gone and sends nothing, except one on the screen, which lives until it
// is closed. Notifications arrive on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

class Ad : public std::enable_shared_from_this<Ad> {
 public:
  using Notification = std::function<void()>;
  using ErrorNotification = std::function<void(const AdError&)>;

  Notification OnAdLoaded;
  ErrorNotification OnAdFailedToLoad;
  Notification OnAdOpening;
  Notification OnAdClosed;

  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;
  virtual ~Ad() = default;

  AdFormat format() const { return format_; }
  const std::string& adUnitId() const { return adUnitId_; }

  // Asks for an ad: OnAdLoaded or OnAdFailedToLoad follows in a later
  // frame. A new load replaces one under way, and takes a shown ad off the
  // screen.
  void LoadAd(const AdRequest& request);
  // Loaded and not yet shown.
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Ends the ad: it leaves the screen and sends nothing more.
  void Destroy();

 protected:
  enum class State { Empty, Loading, Loaded, Failed, Showing, Used, Destroyed };

  Ad(AdFormat format, std::string adUnitId);
  State state() const { return state_; }
  void SetState(State s) { state_ = s; }
  // The ad's own part of a fill (a banner goes on the screen).
  virtual void Filled() {}
  // Takes the ad off the screen, sending nothing.
  virtual void TakeDown() {}

  // Calls a notification through a copy, so a handler may replace it.
  static void Send(const Notification& n) {
    if (Notification copy = n) copy();
  }
  template <class Handler, class Value>
  static void Send(const Handler& n, const Value& value) {
    if (Handler copy = n) copy(value);
  }

 private:
  void Answer(unsigned load);

  AdFormat format_;
  std::string adUnitId_;
  State state_ = State::Empty;
  unsigned loads_ = 0;
};

}  // namespace engine
