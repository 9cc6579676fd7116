/*
 * Switches between registered scenes in two steps: a request only records a name, and
 * ProcessPendingLoad later destroys the old scene's objects and runs the new builder. LoadScene
 * sets the pending name directly, the latest call winning. LoadSceneAsync queues an entry that
 * AdvanceAsyncLoads takes through its preload list and then promotes to that same pending name,
 * while the caller follows it through the shared AsyncOperation.
 */
#include "platform/scene/SceneManager.h"

#include <map>

#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {
struct Definition {
  SceneManager::Builder build;
  SceneManager::PreloadList preload;
};
// Built on first use, so a Register call made during another file's static initialisation finds it
// ready.
std::map<std::string, Definition>& Registry() {
  static std::map<std::string, Definition> registry;
  return registry;
}
struct AsyncLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;
  size_t preloaded = 0;
  bool started = false;
  std::vector<std::string> assets;  // the preload list, asked for as the load starts
};
std::string activeName;
std::string pendingName;
std::vector<std::string> history;
std::vector<AsyncLoad> asyncLoads;

bool Known(const std::string& name) {
  if (Registry().count(name)) return true;
  Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not a scene of the game");
  return false;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder, std::vector<std::string> preload) {
  RegisterPreloading(name, std::move(builder), [preload = std::move(preload)] { return preload; });
}

void SceneManager::RegisterPreloading(const std::string& name, Builder builder, PreloadList preload) {
  Registry()[name] = {std::move(builder), std::move(preload)};
}

bool SceneManager::Has(const std::string& name) { return Registry().count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (auto& [n, d] : Registry()) names.push_back(n);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  if (Known(name)) pendingName = name;
}

bool SceneManager::IsLoadPending() { return !pendingName.empty(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Known(name)) {
    // An unknown name gives an operation that is already done and never queued, so a caller
    // polling it is not left waiting.
    op->done_ = true;
    return op;
  }
  asyncLoads.push_back({name, op, 0, false, {}});
  return op;
}

const std::string& SceneManager::activeSceneName() { return activeName; }
const std::vector<std::string>& SceneManager::loadedScenes() { return history; }

void SceneManager::AdvanceAsyncLoads() {
  for (AsyncLoad& load : asyncLoads) {
    if (!load.started) {
      load.started = true;
      load.assets = Registry().at(load.name).preload();
      for (const std::string& asset : load.assets) {
        if (preloader) {
          preloader(asset);
        } else if (!Resources::Locate(asset)) {
          Debug::LogWarning("Missing asset " + asset);
        }
      }
    }
    const std::vector<std::string>& assets = load.assets;
    // Counts at most one asset per call, in list order; one for which the preloader returns false
    // is asked for again next call.
    if (load.preloaded < assets.size() && (!preloader || preloader(assets[load.preloaded]))) ++load.preloaded;
    // The list fills only the first 0.9: 2 of 4 assets give 0.45. The rest comes in
    // ProcessPendingLoad, after the builder has run.
    load.operation->progress_ =
        assets.empty() ? 0.9f : 0.9f * static_cast<float>(load.preloaded) / static_cast<float>(assets.size());
    // A scene already pending keeps its turn; this load stays queued and tries again next call.
    if (load.preloaded >= assets.size() && load.operation->allowSceneActivation && pendingName.empty()) {
      pendingName = load.name;
    }
  }
}

void SceneManager::ProcessPendingLoad() {
  if (pendingName.empty()) return;
  const std::string name = pendingName;
  // Cleared before the build, so a LoadScene made by the builder stays pending for the next call.
  pendingName.clear();
  World& world = World::Get();
  world.DestroySceneObjects();
  activeName = name;
  history.push_back(name);
  TimeControl::MarkLevelLoaded();
  {
    World::BuildScope build;
    try {
      Registry().at(name).build();
    } catch (const std::exception& e) {
      // The failed scene still counts as active and loaded, and the steps below still run for it.
      Debug::LogError("Scene '" + name + "' failed to build: " + e.what());
    }
  }
  if (preloader) {
    for (const std::string& asset : Registry().at(name).preload()) preloader(asset);
  }
  for (auto it = asyncLoads.begin(); it != asyncLoads.end();) {
    // Matches by name, so a plain LoadScene also completes queued async loads of that scene; one
    // with activation held back stays queued.
    if (it->name == name && it->operation->allowSceneActivation) {
      it->operation->progress_ = 1;
      it->operation->done_ = true;
      it = asyncLoads.erase(it);
    } else {
      ++it;
    }
  }
}

// Drops the load state only: registered scenes and the preloader are kept.
void SceneManager::Reset() {
  activeName.clear();
  pendingName.clear();
  history.clear();
  asyncLoads.clear();
}

namespace {
const StaticReset reset{ResetStage::Systems, &SceneManager::Reset};
}  // namespace

}  // namespace engine
