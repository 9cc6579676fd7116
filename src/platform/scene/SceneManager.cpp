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
  std::vector<std::string> preload;
};
std::map<std::string, Definition>& Registry() {
  static std::map<std::string, Definition> registry;
  return registry;
}
struct AsyncLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> operation;
  size_t preloaded = 0;
  bool started = false;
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
    op->done_ = true;
    return op;
  }
  asyncLoads.push_back({name, op, 0});
  return op;
}

const std::string& SceneManager::activeSceneName() { return activeName; }
const std::vector<std::string>& SceneManager::loadedScenes() { return history; }

void SceneManager::AdvanceAsyncLoads() {
  for (AsyncLoad& load : asyncLoads) {
    const auto& preload = Registry().at(load.name).preload;
    if (!load.started) {
      load.started = true;
      for (const std::string& asset : preload) {
        if (preloader) {
          preloader(asset);
        } else if (!Resources::Locate(asset)) {
          Debug::LogWarning("Missing asset " + asset);
        }
      }
    }
    if (load.preloaded < preload.size() && (!preloader || preloader(preload[load.preloaded]))) ++load.preloaded;
    load.operation->progress_ =
        preload.empty() ? 0.9f : 0.9f * static_cast<float>(load.preloaded) / static_cast<float>(preload.size());
    if (load.preloaded >= preload.size() && load.operation->allowSceneActivation && pendingName.empty()) {
      pendingName = load.name;
    }
  }
}

void SceneManager::ProcessPendingLoad() {
  if (pendingName.empty()) return;
  const std::string name = pendingName;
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
      Debug::LogError("Scene '" + name + "' failed to build: " + e.what());
    }
  }
  if (preloader) {
    for (const std::string& asset : Registry().at(name).preload) preloader(asset);
  }
  for (auto it = asyncLoads.begin(); it != asyncLoads.end();) {
    if (it->name == name && it->operation->allowSceneActivation) {
      it->operation->progress_ = 1;
      it->operation->done_ = true;
      it = asyncLoads.erase(it);
    } else {
      ++it;
    }
  }
}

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
