#pragma once
// Values passed to and from the ads SDK.
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What an ad is asked for with. The game asks with a fresh, empty request.
struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
};

struct AdError {
  std::string message;
};

// What a watched rewarded video earned, as the ad unit defines it.
struct Reward {
  std::string type;
  double amount = 0;
};

// A banner's size in the canvas's reference pixels (1080 x 1920 portrait).
struct AdSize {
  float width = 0;
  float height = 0;
  bool fullWidth = false;  // as wide as the screen; `width` is ignored

  static constexpr AdSize Banner() { return {800, 125, false}; }
  static constexpr AdSize SmartBanner() { return {0, 150, true}; }
};

enum class AdPosition { Top, Bottom };

enum class TagForChildDirectedTreatment { Unset, True, False };

// Applies to every later request.
struct RequestConfiguration {
  // The test device id that stands for every simulator.
  static constexpr const char* kSimulator = "SIMULATOR";

  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unset;
  std::vector<std::string> testDeviceIds;
};

struct InitializationStatus {
  // The thread the SDK started up on (never the main thread).
  std::thread::id startedOn;
};

}  // namespace engine
