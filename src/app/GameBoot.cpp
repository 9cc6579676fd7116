#include "app/GameBoot.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "autopilot/Autopilot.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/purchasing/sandbox/StoreSandbox.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScenes.h"

namespace app {

using namespace engine;

std::string DefaultProfileFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tarmacrush";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarmacrush";
  return ".tarmacrush";
}

namespace {
constexpr double kHeadlessAnswerDelay = 0.05;  // seconds of the run's real time
constexpr double kRequestsGrace = 2;           // seconds of the wall clock at exit

SystemLanguage LanguageOf(const Options& o) {
  if (!o.language.empty()) return Application::LanguageFromCode(o.language);
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(var); v && *v) return Application::LanguageFromCode(v);
  }
  return SystemLanguage::English;
}

// The window and the headless runner play a phone, so the phone's rules
// (the back key on Escape) hold on a desktop too.
RuntimePlatform PlatformOf(const std::string& name) {
  if (name == "ios") return RuntimePlatform::IPhonePlayer;
  if (name == "linux") return RuntimePlatform::LinuxPlayer;
  return RuntimePlatform::Android;
}

void ApplyPreset(const PrefPreset& p) {
  switch (p.type) {
    case PrefPreset::Type::String: PlayerPrefs::SetString(p.key, p.stringValue); break;
    case PrefPreset::Type::Int: PlayerPrefs::SetInt(p.key, p.intValue); break;
    case PrefPreset::Type::Float: PlayerPrefs::SetFloat(p.key, p.floatValue); break;
  }
}
}  // namespace

bool Boot(const Options& o, std::string& error) {
  HttpClient::StartEarly();  // the scenes' first requests come within frames
  Engine::Reset();
  Debug::SetEcho(!o.headless);

  Settings::Clear();
  for (const auto& [k, v] : o.settings) Settings::Set(k, v);
  // Without its settings the game still runs, on the defaults in the code,
  // but whoever runs it should know.
  std::string settingsError = "settings.json is missing from " + Resources::root().string();
  const auto settingsPath = Resources::Locate("settings.json");
  if (!settingsPath || !Settings::Load(settingsPath->string(), &settingsError)) {
    Debug::LogError(settingsError + "; using the built-in defaults");
    if (o.headless) std::fprintf(stderr, "tarmacrush: %s; using the built-in defaults\n", settingsError.c_str());
  }

  const uint64_t seed =
      o.seed ? *o.seed
             : (o.headless ? 1 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Random::InitState(seed);
  Application::SetSystemLanguage(LanguageOf(o));
  Application::SetInternetReachable(Settings::GetBool("internetReachable", true));
  Application::SetPlatform(PlatformOf(Settings::GetString("device.platform", "android")));
  // A headless run at its own pace gets each HTTP answer a fixed time after
  // the request, so equal arguments give equal reports; a window or a
  // --realtime run takes answers as they come.
  HttpClient::SetFixedHandOver(o.headless && !o.realtime ? std::optional<double>(kHeadlessAnswerDelay)
                                                         : std::nullopt);

  const std::string profile = o.profile.empty() ? DefaultProfileFolder() : o.profile;
  try {
    PlayerPrefs::Open(profile);
    StoreSandbox::Open(profile);
  } catch (const ProfileInUseError& inUse) {
    error = inUse.what();
    return false;
  }
  {
    PlayerPrefs::Transaction presets;
    for (const PrefPreset& p : o.prefs) ApplyPreset(p);
  }

  scenes::RegisterGameScenes();
  const std::string first = o.scene.empty() ? scenes::kStartScene : o.scene;
  if (!SceneManager::Has(first)) {
    error = "unknown scene '" + first + "'; scenes: ";
    for (const std::string& n : SceneManager::Names()) error += n + " ";
    return false;
  }
  if (o.autopilot) autopilot::Autopilot::Install();
  SceneManager::LoadScene(first);
  SceneManager::ProcessPendingLoad();
  return true;
}

void Shutdown() {
  // A score sent at the very end still reaches the server.
  HttpClient::Shutdown(kRequestsGrace);
  Engine::Reset();
  StoreSandbox::Close();
  PlayerPrefs::Close();
}

}  // namespace app
