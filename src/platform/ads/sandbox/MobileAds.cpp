/*
 * Provides the ad SDK's entry points: start-up, request configuration, the pause switch and the
 * checks on ids. Both forms of Initialize go through StartUp, which books a completion time on the
 * main-thread queue and has a short-lived worker fulfil it, so the callback receives the worker's
 * thread id but runs from the queue. The configuration and the pause switch are process-wide
 * values that the reset at the end puts back to their defaults.
 */
#include "platform/ads/MobileAds.h"

#include <cctype>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/ads/sandbox/AdsSandbox.h"
#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

RequestConfiguration requestConfiguration;
bool appPauseOnBackground = false;

// Start-up threads; each ends as soon as it has posted its completion. The
// last ones are joined when the process ends.
std::mutex startUpMutex;
std::vector<std::jthread> startUps;

void StartUp(MobileAds::InitializationCallback onComplete) {
  // The ticket is taken on the calling thread before the worker exists, so the due time depends on
  // engine time at this call and not on when the worker gets to run.
  const MainThreadQueue::Ticket ticket = MainThreadQueue::Expect(Time::unscaledTime() + AdsSandbox::InitSeconds());
  // The worker only passes the callback on, by a shared pointer it moves:
  // the callback itself (and whatever it holds) is touched on the main thread only.
  auto callback = std::make_shared<MobileAds::InitializationCallback>(std::move(onComplete));
  std::lock_guard lock(startUpMutex);
  // Earlier workers are collected here, so the list holds just the one started below. The wait is
  // short, as a worker does nothing but post.
  for (std::jthread& done : startUps) done.join();
  startUps.clear();
  startUps.emplace_back([ticket, callback = std::move(callback)]() mutable {
    const InitializationStatus status{std::this_thread::get_id()};
    MainThreadQueue::Fulfil(ticket, [callback = std::move(callback), status] {
      // Initialize with an app id passes nullptr, which makes an empty function; calling that
      // would throw.
      if (*callback) (*callback)(status);
    });
  });
}

bool Digits(const std::string& s, size_t from, size_t count) {
  // A string too short for the whole run fails here, which keeps the indexing below in range.
  if (s.size() < from + count) return false;
  for (size_t i = from; i < from + count; ++i) {
    // isdigit is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

// "ca-app-pub-" + 16 digits + separator + 10 digits.
bool PublisherForm(const std::string& id, char separator) {
  static const std::string prefix = "ca-app-pub-";
  constexpr size_t kPublisher = 16, kNumber = 10;
  // The prefix has 11 characters, so the separator is at index 11 + 16 = 27 and a full id is 27 +
  // 1 + 10 = 38 characters long.
  const size_t sep = prefix.size() + kPublisher;
  return id.size() == sep + 1 + kNumber && id.compare(0, prefix.size(), prefix) == 0 &&
         Digits(id, prefix.size(), kPublisher) && id[sep] == separator && Digits(id, sep + 1, kNumber);
}

const char* SampleUnitKey(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "ads.sampleUnit.banner";
    case AdFormat::Interstitial: return "ads.sampleUnit.interstitial";
    case AdFormat::Rewarded: return "ads.sampleUnit.rewarded";
  }
  return "ads.sampleUnit.banner";
}

}  // namespace

void MobileAds::Initialize(InitializationCallback onComplete) { StartUp(std::move(onComplete)); }

void MobileAds::Initialize(const std::string& appId) {
  // A malformed app id is only logged; start-up goes ahead all the same.
  if (!IsAppId(appId)) Debug::LogError("Ads: '" + appId + "' is not an app id (ca-app-pub-<16 digits>~<10 digits>)");
  StartUp(nullptr);
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  requestConfiguration = configuration;
}

const RequestConfiguration& MobileAds::GetRequestConfiguration() { return requestConfiguration; }

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { appPauseOnBackground = pause; }
bool MobileAds::iOSAppPauseOnBackground() { return appPauseOnBackground; }

std::string MobileAds::SampleAdUnitId(AdFormat format) { return Settings::GetString(SampleUnitKey(format), ""); }
std::string MobileAds::SampleAppId() { return Settings::GetString("ads.sampleAppId", ""); }

bool MobileAds::IsAppId(const std::string& id) { return PublisherForm(id, '~'); }
bool MobileAds::IsAdUnitId(const std::string& id) { return PublisherForm(id, '/'); }

namespace {
const StaticReset reset{ResetStage::Systems, [] {
  requestConfiguration = {};
  appPauseOnBackground = false;
}};
}  // namespace

}  // namespace engine
