#pragma once
// Facts about the device and the running application.
#include <string>

#include "platform/state/ProcessState.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };
enum class SystemLanguage { English, Arabic, Other };
enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static RuntimePlatform platform() { return platform_; }
  static SystemLanguage systemLanguage() { return language_; }
  static NetworkReachability internetReachability() { return reachability_; }
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // Set up by the launcher from the command line, settings and environment.
  static void SetPlatform(RuntimePlatform p) { platform_ = p; }
  static void SetSystemLanguage(SystemLanguage l) { language_ = l; }
  static void SetInternetReachable(bool reachable) {
    reachability_ = reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  static void ClearQuit() { quitRequested_ = false; }
  // "en"/"ar" or a locale such as "ar_EG.UTF-8".
  static SystemLanguage LanguageFromCode(const std::string& code);

 private:
  static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  static inline SystemLanguage language_ = SystemLanguage::English;
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline bool quitRequested_ = false;
  static inline const StaticValues statics_{platform_, language_, reachability_, quitRequested_};
};

// The phone's vibration motor; logged where there is none.
class Handheld {
 public:
  static void Vibrate();
};

// Size of the screen in pixels (the window, or the phone's reference size
// of a headless run).
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine
